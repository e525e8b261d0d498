// Store product buttons: the price placeholder, purchases completed at once, and a purchase the store refuses.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kelbo/InAppPurchasing/KelboIAPListener.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "kelbo/Common/EventRecorder.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Kelbo::InAppPurchasing::KelboIAPListener;
using Kelbo::InAppPurchasing::PurchaseButton;
using Kelbo::Localization::Localized::FormattedLocalizedTmp;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Matches the number of the English table that the fixture writes, so the settings pick that table
// when they are built from it.
constexpr int English = 10;

// Every test starts with one English text, "buy.for", and settings that choose English. A test
// then adds the listener and after it the buttons, because a button hooks itself to the listener's
// Initialized while AddButton is still running. The listener's and the buttons' events land in one
// recorder, so an expected list also fixes the order between them.
class StorePurchases : public ::testing::Test {
protected:
    struct Shown {
        PurchaseButton* purchase;
        Engine::Button* button;
        Engine::Text* text;
    };

    // The table and the settings come before the localization component, which takes its language
    // from them as it is added; the tests read translated texts without stepping a frame first.
    StorePurchases() {
        files.Language("English", {{"buy.for", "Buy for {0}"}});
        scene.AddSettings(LocalizationTest::Scene::Chosen(English));
        scene.AddLocalization();
    }

    // Also fills the fixture's pointer, which RaiseInitialized dereferences, so a test that raises
    // Initialized has to call this first.
    KelboIAPListener* AddListener() {
        listener = scene.runtime.CreateObject("iap")->AddComponent<KelboIAPListener>();
        listener->Purchasing.Add([this] { recorder.lines.push_back("Purchasing()"); });
        recorder.Listen(listener->Purchased, "Listener.Purchased");
        recorder.Listen(listener->PurchaseFailed, "Listener.PurchaseFailed");
        return listener;
    }
    // A product button with its price text; its click is bound at the first frame.
    Shown AddButton(const std::string& name, const std::string& productId) {
        Engine::GameObject* object = scene.runtime.CreateObject(name);
        auto* button = object->AddComponent<Engine::Button>();
        auto* text = object->AddComponent<Engine::Text>();
        auto* display = object->AddComponent<FormattedLocalizedTmp>("buy.for");
        // Created without a product; the id arrives through SetProductId, the same call the price
        // test uses later to change products.
        auto* purchase = object->AddComponent<PurchaseButton>(std::string{}, display);
        purchase->SetProductId(productId);
        // The name is captured by value because the handler runs long after AddButton has
        // returned.
        purchase->Purchased.Add([this, name] { recorder.lines.push_back(name + ".Purchased()"); });
        return {purchase, button, text};
    }
    void Frame() { scene.runtime.Step(0.05f); }
    // The flag is set before the event goes out, so a receiver that asks IsInitialized from its
    // handler already sees true.
    void RaiseInitialized() {
        listener->SetIsInitialized(true);
        listener->Initialized.Raise();
    }

    // Declared ahead of the scene, so the table files and the log capture exist while the scene is
    // built and are destroyed after it.
    LocalizationTest::TempResources files;
    LocalizationTest::LogCapture log;
    LocalizationTest::Scene scene;
    // Not owned here: the component belongs to an object of the scene's runtime. It stays null
    // until a test adds a listener.
    KelboIAPListener* listener = nullptr;
    EventRecorder recorder;
};

// The dashes take the place of {0}, so "Buy for {0}" reads "Buy for -----". Initialization ends
// the wait even when it brings no price, and the placeholder then stays.
TEST_F(StorePurchases, PricesShowDashesWhileNoProductHasAPrice) {
    AddListener();
    Shown small = AddButton("small", "gems.small");
    Shown unknown = AddButton("unknown", "");
    for (const Shown* s : {&small, &unknown}) EXPECT_EQ(s->text->GetText(), "Buy for -----");
    EXPECT_FALSE(listener->IsInitialized());
    EXPECT_TRUE(listener->Initialized.HasReceiver(small.purchase)) << "waits for the prices";

    RaiseInitialized();
    EXPECT_FALSE(listener->Initialized.HasReceiver(small.purchase));
    EXPECT_EQ(small.text->GetText(), "Buy for -----") << "there is no product information";
    EXPECT_FALSE(listener->GetProduct("gems.small").has_value());
    small.purchase->SetProductId("gems.big");
    EXPECT_EQ(small.text->GetText(), "Buy for -----");
    EXPECT_FALSE(listener->Initialized.HasReceiver(small.purchase)) << "once initialised nothing is waited for";
}

// No frame is stepped between a press and its expected lines, so the whole chain from Purchasing
// to the button's own event has to run inside Press.
TEST_F(StorePurchases, OneClickCompletesThePurchaseBeforeItReturns) {
    AddListener();
    Shown small = AddButton("small", "gems.small");
    Shown big = AddButton("big", "gems.big");
    Frame();
    small.button->Press();
    EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Listener.Purchased(gems.small)", "small.Purchased()"}));
    // The list would also hold "small.Purchased()" if the first button were still subscribed to
    // the listener after its own purchase.
    big.button->Press();
    EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Listener.Purchased(gems.big)", "big.Purchased()"}));
    for (const Shown* s : {&small, &big}) {
        EXPECT_FALSE(s->purchase->IsPurchasing());
        EXPECT_FALSE(listener->Purchased.HasReceiver(s->purchase));
        EXPECT_FALSE(listener->PurchaseFailed.HasReceiver(s->purchase));
    }
}

// A listener whose store refuses every purchase.
class RefusingListener : public KelboIAPListener {
public:
    // Reports start and refusal within the same call and leaves Purchased unraised, so the button
    // has its answer before Press returns.
    void Purchase(const std::string& productId) override {
        OnPurchasing();
        OnPurchaseFailed(productId);
    }
};

TEST_F(StorePurchases, APurchaseTheStoreDeclinesGrantsNothingAndFreesTheButton) {
    // AddListener would create the ordinary listener, so the refusing one is stored and wired to
    // the recorder by hand.
    listener = scene.runtime.CreateObject("iap")->AddComponent<RefusingListener>();
    listener->Purchasing.Add([this] { recorder.lines.push_back("Purchasing()"); });
    recorder.Listen(listener->Purchased, "Listener.Purchased");
    recorder.Listen(listener->PurchaseFailed, "Listener.PurchaseFailed");
    Shown small = AddButton("small", "gems.small");
    Frame();
    small.button->Press();
    EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Listener.PurchaseFailed(gems.small)"}));
    EXPECT_FALSE(small.purchase->IsPurchasing());
    EXPECT_FALSE(listener->PurchaseFailed.HasReceiver(small.purchase));
}

TEST_F(StorePurchases, ClicksThatBuyNothing) {
    AddListener();
    Shown empty = AddButton("empty", "");
    Shown small = AddButton("small", "gems.small");
    small.button->Press();  // before its first frame the click is not bound yet
    Frame();
    // A button without a product id must stop before the listener is asked, so not even
    // "Purchasing()" is recorded.
    empty.button->Press();
    EXPECT_EQ(recorder.Take(), Lines{});
}

TEST_F(StorePurchases, APriceWaitIsDroppedWhenTheButtonIsDestroyed) {
    AddListener();
    Shown small = AddButton("small", "gems.small");
    // Only the address is kept, as a key for HasReceiver; it must not be dereferenced once the
    // object is destroyed.
    const void* gone = small.purchase;
    ASSERT_TRUE(listener->Initialized.HasReceiver(gone));
    scene.runtime.Destroy(&small.purchase->gameObject());
    Frame();
    EXPECT_FALSE(listener->Initialized.HasReceiver(gone));
    RaiseInitialized();  // debug builds report an event raised to a destroyed receiver
    EXPECT_FALSE(log.Contains("destroyed object"));
}

}  // namespace
