// The game's buy buttons clicked by the player: the condition-gated money button (the room opening window's) and
// the plain upgrade button that buys one level a click.
#include <gtest/gtest.h>

#include <string>

#include "Game/Improved/LevelUpgradable.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Game/UI/Buttons/ConditionBuyButton.h"
#include "Game/UI/Buttons/ImprovedUpgradeButton.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/ICondition.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/UI/Text.h"
#include "kelbo/UI/UiFixture.h"

namespace {

// A requirement the test switches.
class SwitchedCondition : public Kelbo::Common::ICondition {
public:
    Engine::Sink<bool>& CorrectChanged() override { return changed_; }
    bool IsCorrect() const override { return correct_; }
    void SetActive(bool) override {}
    void Set(bool correct) {
        correct_ = correct;
        changed_.Raise(correct);
    }

private:
    Engine::Event<bool> changed_;
    bool correct_ = false;
};

// Two price buttons side by side, each made pressable only while its state is on, as the interface file does.
constexpr const char* kButtons = R"({"objects": [
  {"name": "Canvas", "components": {"RectTransform": {}, "Canvas": {"referenceResolution": [1080, 1920]}}, "children": [
    {"name": "Buy", "components": {
      "RectTransform": {"anchoredPosition": [-250, 0], "sizeDelta": [300, 120]}, "Image": {},
      "Button": {"targetGraphic": {"ref": ".", "component": "Image"}},
      "ConditionBuyButton": {"button": {"ref": "."}, "priceText": {"ref": "./Price"}},
      "ButtonActivityToggle": {"state": {"ref": "."}, "button": {"ref": "."}}},
     "children": [{"name": "Price", "components": {"RectTransform": {}, "Text": {}}}]},
    {"name": "Upgrade", "components": {
      "RectTransform": {"anchoredPosition": [250, 0], "sizeDelta": [300, 120]}, "Image": {},
      "Button": {"targetGraphic": {"ref": ".", "component": "Image"}},
      "ImprovedUpgradeButton": {"button": {"ref": "."}, "priceDisplay": {"ref": "./Price"}},
      "ButtonActivityToggle": {"state": {"ref": "."}, "button": {"ref": "."}}},
     "children": [{"name": "Price", "components": {"RectTransform": {}, "Text": {}}}]}]}]})";

class BuyButtonsTest : public KelboTests::UiFixture {
protected:
    BuyButtonsTest() {
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterScreenComponents(*registry);
        roots = Engine::SceneFile::Parse(kButtons, "buttons.json", registry).Instantiate(runtime.ActiveScene());
        buy = Find("Buy")->GetComponent<Game::UI::Buttons::ConditionBuyButton>();
        upgrade = Find("Upgrade")->GetComponent<Game::UI::Buttons::ImprovedUpgradeButton>();
    }
    Engine::GameObject* Find(const std::string& name) const {
        for (Engine::GameObject* o : roots.front()->Children())
            if (o->Name() == name) return o;
        return nullptr;
    }
    void ClickOn(const std::string& name) {
        Engine::RectTransform* rect = Engine::RectOf(Find(name));
        rect->SyncChain();
        const Engine::Rect r = rect->WorldRect();
        Click({r.x + r.width / 2, r.y + r.height / 2});
    }
    std::string Price(const std::string& name) const {
        return Find(name)->Children().front()->GetComponent<Engine::Text>()->GetText();
    }

    std::vector<Engine::GameObject*> roots;
    Game::UI::Buttons::ConditionBuyButton* buy = nullptr;
    Game::UI::Buttons::ImprovedUpgradeButton* upgrade = nullptr;
    Kelbo::Common::Currency::DoubleCurrency& money = Keep<Kelbo::Common::Currency::DoubleCurrency>(0.0);
    SwitchedCondition& condition = Keep<SwitchedCondition>();
};

TEST_F(BuyButtonsTest, TheConditionGatesTheMoneyButton) {
    int purchases = 0;
    buy->Purchased().Add([&] { ++purchases; });
    buy->SetCondition(&condition);
    buy->SetCurrency(&money);
    buy->SetPrice(600);
    money.Set(5000);
    Frame();
    EXPECT_EQ(Price("Buy"), "600");
    EXPECT_FALSE(buy->IsOn());  // ample money, but the condition is false
    ClickOn("Buy");
    EXPECT_EQ(purchases, 0);
    EXPECT_DOUBLE_EQ(money.Value(), 5000);

    condition.Set(true);  // no change of money: the condition alone turns it on
    EXPECT_TRUE(buy->IsOn());
    ClickOn("Buy");
    EXPECT_EQ(purchases, 1);
    EXPECT_DOUBLE_EQ(money.Value(), 4400);

    money.Set(599);
    EXPECT_FALSE(buy->IsOn());  // the condition holds, the money does not
    condition.Set(false);
    money.Set(5000);
    EXPECT_FALSE(buy->IsOn());
}

TEST_F(BuyButtonsTest, TheUpgradeButtonBuysOneLevelAClickAndFollowsTheObjectItSells) {
    // Prices 100 x 2^level, up to level 3.
    auto& first = Keep<Game::Improved::LevelUpgradable>(1, Game::Improved::Data::LevelUpgradableData{100.0, 2.0, 0, 3});
    auto& second = Keep<Game::Improved::LevelUpgradable>(0, Game::Improved::Data::LevelUpgradableData{50.0, 2.0, 0, 3});
    upgrade->Init(&money, &condition);
    upgrade->Set(&first);
    condition.Set(true);
    money.Set(200);
    Frame();
    EXPECT_EQ(Price("Upgrade"), "200");
    ASSERT_TRUE(upgrade->IsOn());  // money equal to the price is enough

    ClickOn("Upgrade");
    EXPECT_EQ(first.Level().Value(), 2);
    EXPECT_DOUBLE_EQ(money.Value(), 0);
    EXPECT_EQ(Price("Upgrade"), "400");
    EXPECT_FALSE(upgrade->IsOn());

    money.Set(10000);
    condition.Set(false);  // the energy, say, runs short
    EXPECT_FALSE(upgrade->IsOn());
    ClickOn("Upgrade");
    EXPECT_EQ(first.Level().Value(), 2);
    condition.Set(true);

    // Another object selected while shown: the button sells it and no longer follows the first one's price.
    upgrade->Set(&second);
    EXPECT_EQ(Price("Upgrade"), "50");
    first.Upgrade();
    EXPECT_EQ(Price("Upgrade"), "50");
    ClickOn("Upgrade");
    EXPECT_EQ(second.Level().Value(), 1);
    EXPECT_EQ(Price("Upgrade"), "100");

    // At the maximum nothing is sold, whatever the money.
    second.SetLevel(3);
    EXPECT_FALSE(upgrade->IsOn());
    ClickOn("Upgrade");
    EXPECT_EQ(second.Level().Value(), 3);
    EXPECT_DOUBLE_EQ(money.Value(), 10000 - 50);
}

}  // namespace
