// Store product buttons: prices from the store, and purchases that count only once the store confirms them,
// each button answering only for its own product.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kelbo/InAppPurchasing/KelboIAPListener.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "engine/Services/FakeStore.h"
#include "engine/Services/Services.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"
#include "kelbo/Common/EventRecorder.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Engine::FakeStore;
using Engine::PurchaseFailureReason;
using Kelbo::InAppPurchasing::KelboIAPListener;
using Kelbo::InAppPurchasing::PurchaseButton;
using Kelbo::Localization::Localized::FormattedLocalizedTmp;
using KelboTests::EventRecorder;
using KelboTests::Lines;

constexpr int English = 10;

class StorePurchases : public ::testing::Test {
protected:
    struct Shown {
        PurchaseButton* purchase;
        Engine::Button* button;
        Engine::Text* text;
    };

    StorePurchases() {
        Engine::Services::SetStore(store);
        files.Language("English", {{"buy.for", "Buy for {0}"}});
        scene.AddSettings(LocalizationTest::Scene::Chosen(English));
        scene.AddLocalization();
    }
    ~StorePurchases() override { Engine::Services::SetStore(nullptr); }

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
        auto* purchase = object->AddComponent<PurchaseButton>(std::string{}, display);
        purchase->SetProductId(productId);
        purchase->Purchased.Add([this, name] { recorder.lines.push_back(name + ".Purchased()"); });
        return {purchase, button, text};
    }
    void Frame() { scene.runtime.Step(0.05f); }
    void Initialize() {
        store->CompleteInitialization({{"gems.small", "$0.99"}, {"gems.big", "$4.99"}, {"manager", ""}});
    }

    std::shared_ptr<FakeStore> store = std::make_shared<FakeStore>();  // outlives the scene
    LocalizationTest::TempResources files;
    LocalizationTest::LogCapture log;
    LocalizationTest::Scene scene;
    KelboIAPListener* listener = nullptr;
    EventRecorder recorder;
};

TEST_F(StorePurchases, PricesShowDashesUntilTheStoreHasThem) {
    AddListener();
    Shown small = AddButton("small", "gems.small");
    Shown big = AddButton("big", "gems.big");
    Shown unknown = AddButton("unknown", "gems.huge");
    Shown unpriced = AddButton("unpriced", "manager");
    for (const Shown* s : {&small, &big, &unknown, &unpriced}) EXPECT_EQ(s->text->GetText(), "Buy for -----");
    EXPECT_FALSE(listener->IsInitialized());
    listener->InitializeStore({"gems.small", "gems.big", "gems.huge", "manager"});
    EXPECT_EQ(store->RequestedProductIds().size(), 4u);
    EXPECT_EQ(small.text->GetText(), "Buy for -----") << "asked, not yet answered";

    Initialize();
    EXPECT_TRUE(listener->IsInitialized());
    EXPECT_EQ(small.text->GetText(), "Buy for $0.99");
    EXPECT_EQ(big.text->GetText(), "Buy for $4.99");
    EXPECT_EQ(unknown.text->GetText(), "Buy for -----") << "the store does not know the product";
    EXPECT_EQ(unpriced.text->GetText(), "Buy for -----") << "the store has no price text for it";
    EXPECT_FALSE(listener->GetProduct("gems.huge").has_value());

    small.purchase->SetProductId("gems.big");
    EXPECT_EQ(small.text->GetText(), "Buy for $4.99") << "once initialised a new id is priced at once";
    EXPECT_FALSE(listener->Initialized.HasReceiver(small.purchase));
}

TEST_F(StorePurchases, AListenerCreatedAfterTheStoreIsReadyIsInitialisedAtOnce) {
    Initialize();
    AddListener();
    EXPECT_TRUE(listener->IsInitialized());
    Shown small = AddButton("small", "gems.small");
    EXPECT_EQ(small.text->GetText(), "Buy for $0.99");
}

TEST_F(StorePurchases, NothingIsGrantedUntilTheStoreAnswersAndEachButtonTakesOnlyItsOwnAnswer) {
    struct Case {
        const char* what;
        FakeStore::Answer smallAnswer;
        Lines afterSmallAnswer;
    };
    const Case cases[] = {
        {"confirmed", FakeStore::Answer::Complete(), {"Listener.Purchased(gems.small)", "small.Purchased()"}},
        {"cancelled", FakeStore::Answer::Fail(PurchaseFailureReason::UserCancelled),
         {"Listener.PurchaseFailed(gems.small)"}},
        {"declined", FakeStore::Answer::Fail(PurchaseFailureReason::PaymentDeclined),
         {"Listener.PurchaseFailed(gems.small)"}},
    };
    AddListener();
    Initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store->SetAnswer("gems.small", c.smallAnswer);
        Shown small = AddButton("small", "gems.small");
        Shown big = AddButton("big", "gems.big");
        Frame();

        small.button->Press();
        big.button->Press();
        EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Purchasing()"})) << "asked, not yet granted";
        EXPECT_EQ(store->WaitingPurchases(), (std::vector<std::string>{"gems.small", "gems.big"}));
        EXPECT_TRUE(small.purchase->IsPurchasing());

        store->AnswerPurchase("gems.big");
        EXPECT_EQ(recorder.Take(), (Lines{"Listener.Purchased(gems.big)", "big.Purchased()"}));
        EXPECT_TRUE(small.purchase->IsPurchasing()) << "another product's answer is not this button's";

        store->AnswerPurchase("gems.small");
        EXPECT_EQ(recorder.Take(), c.afterSmallAnswer);
        for (const Shown* s : {&small, &big}) {
            EXPECT_FALSE(s->purchase->IsPurchasing());
            EXPECT_FALSE(listener->Purchased.HasReceiver(s->purchase));
            EXPECT_FALSE(listener->PurchaseFailed.HasReceiver(s->purchase));
        }
    }
}

TEST_F(StorePurchases, AnAnsweredButtonIsNotReachedByALaterPurchaseOfTheSameProduct) {
    AddListener();
    Initialize();
    Shown first = AddButton("first", "gems.small");
    Shown second = AddButton("second", "gems.small");
    Frame();
    first.button->Press();
    store->AnswerAll();
    second.button->Press();
    store->AnswerAll();
    EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Listener.Purchased(gems.small)", "first.Purchased()",
                                      "Purchasing()", "Listener.Purchased(gems.small)", "second.Purchased()"}));
}

TEST_F(StorePurchases, ClicksThatAskTheStoreNothing) {
    AddListener();
    Initialize();
    Shown empty = AddButton("empty", "");
    Shown small = AddButton("small", "gems.small");
    small.button->Press();  // before its first frame the click is not bound yet
    Frame();
    empty.button->Press();
    EXPECT_TRUE(store->PurchaseRequests().empty());
    EXPECT_EQ(recorder.Take(), Lines{});

    small.button->Press();
    small.button->Press();  // a second click while the store is answering
    EXPECT_EQ(store->PurchaseRequests(), (std::vector<std::string>{"gems.small"}));
    store->AnswerAll();
    EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Listener.Purchased(gems.small)", "small.Purchased()"}));
}

TEST_F(StorePurchases, AButtonDestroyedWhileWaitingIsNotCalled) {
    AddListener();
    Initialize();
    Shown small = AddButton("small", "gems.small");
    Frame();
    small.button->Press();
    const void* gone = small.purchase;
    scene.runtime.Destroy(&small.purchase->gameObject());
    Frame();
    EXPECT_FALSE(listener->Purchased.HasReceiver(gone));
    EXPECT_FALSE(listener->PurchaseFailed.HasReceiver(gone));
    store->AnswerAll();
    EXPECT_EQ(recorder.Take(), (Lines{"Purchasing()", "Listener.Purchased(gems.small)"}));
    EXPECT_FALSE(log.Contains("destroyed object"));
}

TEST_F(StorePurchases, APriceWaitIsDroppedWhenTheButtonIsDestroyed) {
    AddListener();
    Shown small = AddButton("small", "gems.small");
    const void* gone = small.purchase;
    ASSERT_TRUE(listener->Initialized.HasReceiver(gone));
    scene.runtime.Destroy(&small.purchase->gameObject());
    Frame();
    EXPECT_FALSE(listener->Initialized.HasReceiver(gone));
    Initialize();  // debug builds report an event raised to a destroyed receiver
    EXPECT_TRUE(listener->IsInitialized());
    EXPECT_FALSE(log.Contains("destroyed object"));
}

}  // namespace
