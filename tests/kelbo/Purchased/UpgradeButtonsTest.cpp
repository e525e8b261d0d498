// Buttons that buy the next level: when they are on, what a press spends and raises, and the price texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/Increments/IntLinearIncrement.h"
#include "Kelbo/Common/Upgrade/Level.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Purchased/IntUpgradeButton.h"
#include "Kelbo/Purchased/UpgradeButton.h"
#include "kelbo/Purchased/PurchasedFixture.h"

namespace {

using Kelbo::Common::Currency::DoubleCurrency;
using Kelbo::Common::Currency::IntCurrency;
using Kelbo::Common::Upgrade::Level;
using Kelbo::Localization::Localized::LocalizedTmp;
using Kelbo::Purchased::IntUpgradeButton;
using Kelbo::Purchased::UpgradeButton;
using PurchasedTest::PriceCurve;

// Checks that the on state, the price text and the effect of a press stay in step with three bound
// objects: a currency, a level and a price curve. Blueprints binds all three and the listeners
// before it enables the object. A paid press spends the current price and raises the level; the
// level makes the curve announce its new price, and the button then works out its text and state
// again. Each call to Blueprints points the fixture's members at a new set of objects, so the
// tests read the latest button.
class UpgradeButtons : public PurchasedTest::Fixture {
protected:
    // A blueprint-like button: level `level` of 3, prices 2000, 3000, 4000, 5000 for the levels after 0..3.
    IntUpgradeButton* Blueprints(int cards, int level, bool renderCurrency = false) {
        currency = &Keep<IntCurrency>(cards);
        this->level = &Keep<Level>(level, 3);
        // The curve holds a reference to the level and listens to it, so the level is kept first
        // and, with freeing newest first, outlives the curve.
        curve = &Keep<PriceCurve<int>>(*this->level, std::vector<int>{2000, 3000, 4000, 5000});
        auto [object, b] = ButtonObject("upgrade");
        button = b;
        priceText = object->AddComponent<Engine::Text>();
        // The button is given this component and not the Text, yet the tests read the price from
        // the Text on the same object.
        auto* display = object->AddComponent<LocalizedTmp>();
        auto* upgrade = object->AddComponent<IntUpgradeButton>(button, display, renderCurrency);
        upgrade->SetCurrency(currency).SetUpgradable(this->level).SetIncrement(curve);
        // Added before enabling, so a flip caused by the enabling itself is recorded too; tests
        // that count later flips clear the list first.
        upgrade->Changed().Add([this](bool on) { changes.push_back(on); });
        currency->FailedSpend().Add([this](int shortfall) { failedSpends.push_back(shortfall); });
        object->SetActive(true);
        return upgrade;
    }

    IntCurrency* currency = nullptr;
    Level* level = nullptr;
    PriceCurve<int>* curve = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* priceText = nullptr;
    std::vector<bool> changes;
    std::vector<int> failedSpends;
};

TEST_F(UpgradeButtons, OnExactlyWhileBelowTheMaximumAndTheCurrencyCoversThePrice) {
    struct Case {
        int level;  // 3 is the maximum
        int cards;  // the next price is 2000 at level 0 and 5000 at level 3
        bool on;
    };
    // An exact match is enough: 2000 covers 2000. At level 3 even 50000 against a price of 5000
    // stays off, so there the level decides and not the currency.
    const Case cases[] = {
        {0, 1999, false}, {0, 2000, true}, {0, 2001, true},
        {3, 4999, false}, {3, 5000, false}, {3, 50000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", cards " << c.cards);
        IntUpgradeButton* upgrade = Blueprints(c.cards, c.level);
        EXPECT_EQ(upgrade->IsOn(), c.on);
    }
}

TEST_F(UpgradeButtons, ChangedFiresOnceForEachFlip) {
    IntUpgradeButton* upgrade = Blueprints(1999, 0);
    ASSERT_EQ(changes, (std::vector<bool>{false})) << "a state starts on; enabling with 1999 of 2000 turns it off";
    changes.clear();
    // Against the price of 2000 these amounts give on, on, on, off, off, on. Starting from off,
    // that makes three flips, at the first 2000, at 1999 and at the last 2000.
    for (int cards : {2000, 2500, 9000, 1999, 1000, 2000}) currency->Set(cards);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
    EXPECT_TRUE(upgrade->IsOn());
}

TEST_F(UpgradeButtons, APressSpendsThePriceAndRaisesTheLevelOnce) {
    IntUpgradeButton* upgrade = Blueprints(5500, 0);
    button->Press();
    EXPECT_EQ(level->Value(), 1);
    // 5500 - 2000 leaves 3500, which still covers the next 3000, so the button stays on for a
    // second press.
    EXPECT_EQ(currency->Value(), 3500);
    EXPECT_EQ(upgrade->Price(), 3000) << "the next level's price is read again after the upgrade";
    EXPECT_EQ(priceText->GetText(), "3.00K");
    EXPECT_TRUE(upgrade->IsOn());

    button->Press();
    EXPECT_EQ(level->Value(), 2);
    EXPECT_EQ(currency->Value(), 500);
    EXPECT_FALSE(upgrade->IsOn()) << "500 does not cover the next 4000";
    EXPECT_TRUE(failedSpends.empty());
}

TEST_F(UpgradeButtons, APressThePlayerCannotPayForIsAFailedSpendOfTheCurrency) {
    IntUpgradeButton* upgrade = Blueprints(1500, 0);
    ASSERT_FALSE(upgrade->IsOn());
    button->Press();  // the look is off, but the press still arrives (toggles decide the look)
    // The event carries the missing amount, 2000 - 1500, and not the price.
    EXPECT_EQ(failedSpends, (std::vector<int>{500}));
    EXPECT_EQ(level->Value(), 0);
    EXPECT_EQ(currency->Value(), 1500);
}

TEST_F(UpgradeButtons, AtTheMaximumAPressDoesNothingEvenWithAmpleCurrency) {
    Blueprints(100000, 3);
    button->Press();
    EXPECT_EQ(level->Value(), 3);
    EXPECT_EQ(currency->Value(), 100000);
    // The press must stop before it tries to spend: neither a charge nor a failed spend may reach
    // the currency.
    EXPECT_TRUE(failedSpends.empty());
}

TEST_F(UpgradeButtons, ReachingTheMaximumTurnsTheButtonOffThroughTheLevel) {
    IntUpgradeButton* upgrade = Blueprints(100000, 2);
    ASSERT_TRUE(upgrade->IsOn());
    // Costs 4000 and leaves 96000, more than the 5000 the curve gives for level 3, so only the
    // level can turn the button off.
    button->Press();
    EXPECT_EQ(level->Value(), 3);
    EXPECT_FALSE(upgrade->IsOn());
}

TEST_F(UpgradeButtons, ThePriceFollowsTheCurve) {
    IntUpgradeButton* upgrade = Blueprints(2500, 0);
    ASSERT_TRUE(upgrade->IsOn());
    // Neither the currency nor the level changes here, so the new price, text and state must all
    // come from the curve's own event: 2500 no longer covers 2600.
    curve->SetPrice(0, 2600);
    EXPECT_EQ(upgrade->Price(), 2600);
    EXPECT_EQ(priceText->GetText(), "2.60K");
    EXPECT_FALSE(upgrade->IsOn());
}

TEST_F(UpgradeButtons, WithARealCurveThePriceIsTheSumForTheNextLevel) {
    currency = &Keep<IntCurrency>(1000);
    level = &Keep<Level>(2, 10);
    auto& linear = Keep<Kelbo::Common::Increments::IntLinearIncrement>(level, 10, 5, true);
    auto [object, b] = ButtonObject("upgrade");
    // With nullptr for the display the button has no price text, and pricing and buying must work
    // without it.
    auto* upgrade = object->AddComponent<IntUpgradeButton>(b, nullptr);
    upgrade->SetCurrency(currency).SetUpgradable(level).SetIncrement(&linear);
    object->SetActive(true);
    // Read before the press, because the sum starts from the current level and the press raises
    // that level.
    const int expected = linear.GetSumValueForNextCount(1);
    EXPECT_EQ(upgrade->Price(), expected);
    b->Press();
    EXPECT_EQ(currency->Value(), 1000 - expected);
    EXPECT_EQ(level->Value(), 3);
    EXPECT_EQ(upgrade->Price(), linear.GetSumValueForNextCount(1));
}

TEST_F(UpgradeButtons, PriceTexts) {
    Blueprints(1500, 0, true);
    EXPECT_EQ(priceText->GetText(), "1.50K/2.00K");
    currency->Set(2650);
    EXPECT_EQ(priceText->GetText(), "2.65K/2.00K") << "the amount held is shown as it changes";
    // 2650 covers both the old and the new price, so the text has to be redrawn without any flip
    // of the state.
    curve->SetPrice(0, 2100);
    EXPECT_EQ(priceText->GetText(), "2.65K/2.10K");

    // A second, separate button; priceText now points at its text.
    Blueprints(1500, 0, false);
    EXPECT_EQ(priceText->GetText(), "2.00K");
}

TEST_F(UpgradeButtons, TheFractionalButtonShowsWholeUnitsAndSpendsWholeUnits) {
    auto& money = Keep<DoubleCurrency>(100.0);
    auto& trust = Keep<Level>(0, 5);
    auto& prices = Keep<PriceCurve<double>>(trust, std::vector<double>{99.6, 250.4, 1234.5});
    auto [object, b] = ButtonObject("trust");
    Engine::Text* text = object->AddComponent<Engine::Text>();
    auto* upgrade = object->AddComponent<UpgradeButton>(b, object->AddComponent<LocalizedTmp>());
    upgrade->SetCurrency(&money).SetUpgradable(&trust).SetIncrement(&prices);
    object->SetActive(true);

    // The text rounds to the nearest whole unit, so 99.6 reads 100 and 250.4 reads 250, while the
    // charge below is cut to 99.
    EXPECT_EQ(text->GetText(), "100");
    EXPECT_TRUE(upgrade->IsOn());
    b->Press();
    EXPECT_EQ(trust.Value(), 1);
    EXPECT_DOUBLE_EQ(money.Value(), 1.0) << "the money charges whole units: 99 of 99.6";
    EXPECT_EQ(text->GetText(), "250");
    prices.SetPrice(1, 1234.5);
    EXPECT_EQ(text->GetText(), "1.23K");
}

TEST_F(UpgradeButtons, ADisabledButtonStopsFollowingAndCatchesUpWhenEnabled) {
    IntUpgradeButton* upgrade = Blueprints(1000, 0);
    upgrade->gameObject().SetActive(false);
    EXPECT_FALSE(currency->ValueChanged().HasReceiver(upgrade));
    EXPECT_FALSE(curve->ValueChanged().HasReceiver(upgrade));
    EXPECT_FALSE(level->ValueChanged().HasReceiver(upgrade));

    // Drops the flip to off made on enabling with 1000 of 2000. The button keeps that off state
    // while disabled, so enabling it with 5000 gives exactly one flip to on.
    changes.clear();
    currency->Set(5000);
    EXPECT_TRUE(changes.empty());
    upgrade->gameObject().SetActive(true);
    EXPECT_EQ(changes, (std::vector<bool>{true}));
}

TEST_F(UpgradeButtons, ALevelSwappedWhileShownIsTheOneFollowed) {
    IntUpgradeButton* upgrade = Blueprints(2500, 0);
    Level* old = level;
    Level& other = Keep<Level>(3, 3);
    // A price of 1 is easily covered by 2500, so an off state can only come from the new level
    // being at 3 of 3.
    auto& otherPrices = Keep<PriceCurve<int>>(other, std::vector<int>{1});
    // The object is active during the swap, so each setter has to drop the old receiver and take
    // up the new one at once, without waiting for the next enabling.
    upgrade->SetUpgradable(&other).SetIncrement(&otherPrices);
    EXPECT_FALSE(old->ValueChanged().HasReceiver(upgrade));
    EXPECT_FALSE(curve->ValueChanged().HasReceiver(upgrade));
    EXPECT_FALSE(upgrade->IsOn()) << "the new level is at its maximum";
    button->Press();
    EXPECT_EQ(old->Value(), 0);
    EXPECT_EQ(currency->Value(), 2500);
}

}  // namespace
