// Buttons that buy something unnamed: their on/off state, the spend behind a press, the failed spend, the
// conditions that gate the money button, and the price texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Purchased/ConditionDoubleBuyButton.h"
#include "Kelbo/Purchased/DoubleBuyButton.h"
#include "Kelbo/Purchased/FreePurchaseButton.h"
#include "Kelbo/Purchased/IntBuyButton.h"
#include "Kelbo/Purchased/TargetIntValueCondition.h"
#include "engine/System/Log.h"
#include "kelbo/Common/EventRecorder.h"
#include "kelbo/Purchased/PurchasedFixture.h"

namespace {

using Kelbo::Common::Currency::DoubleCurrency;
using Kelbo::Common::Currency::IntCurrency;
using Kelbo::Common::Values::IntValue;
using Kelbo::Purchased::ConditionDoubleBuyButton;
using Kelbo::Purchased::DoubleBuyButton;
using Kelbo::Purchased::FreePurchaseButton;
using Kelbo::Purchased::IntBuyButton;
using Kelbo::Purchased::TargetIntValueCondition;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Presses buy buttons and checks when they are on, what they charge and which events they raise.
// The helpers build a button over a currency, give it a price, attach the recorder and activate
// the object last, so that enabling finds everything in place. From then on a change of currency,
// price or condition updates the state, and a press either spends and raises Purchased or raises
// FailedSpend on the currency. The tests compare the recorded lines in order, since the order of
// these events is part of what is checked.
class BuyButtons : public PurchasedTest::Fixture {
protected:
    // A money button over `money`, priced `price`, enabled.
    template <class T>
    T* MoneyButton(DoubleCurrency& money, double price) {
        auto [object, b] = ButtonObject("buy");
        button = b;
        priceText = object->AddComponent<Engine::Text>();
        T* buy = object->AddComponent<T>(priceText, button);
        buy->SetCurrency(&money);
        buy->SetPrice(price);
        Listen(*buy, money);
        object->SetActive(true);
        return buy;
    }
    // With isAlwaysActive the button stays on even when the gems are short, and the press decides.
    // With isRenderTotal the amount owned is shown in brackets after the price.
    IntBuyButton* GemsButton(IntCurrency& gems, int price, bool isAlwaysActive, bool isRenderTotal = false) {
        auto [object, b] = ButtonObject("gems");
        button = b;
        priceText = object->AddComponent<Engine::Text>();
        // The button comes before the text here, the other way round from the money buttons.
        auto* buy = object->AddComponent<IntBuyButton>(button, priceText, isAlwaysActive, isRenderTotal);
        buy->SetCurrency(&gems);
        buy->SetPrice(price);
        Listen(*buy, gems);
        object->SetActive(true);
        return buy;
    }
    template <class Button, class Currency>
    void Listen(Button& buy, Currency& currency) {
        recorder.Listen(buy.Changed(), "Changed");
        buy.Purchased().Add([this] { recorder.lines.push_back("Purchased()"); });
        recorder.Listen(currency.FailedSpend(), "FailedSpend");
    }

    // These point to the button built last. A test that builds several reaches only the newest
    // through them.
    Engine::Button* button = nullptr;
    Engine::Text* priceText = nullptr;
    EventRecorder recorder;
};

TEST_F(BuyButtons, TheMoneyButtonIsOnWhileThePlayerCanPayAndAPressSpendsAndPurchases) {
    auto& money = Keep<DoubleCurrency>(150.0);
    DoubleBuyButton* buy = MoneyButton<DoubleBuyButton>(money, 100.25);
    EXPECT_EQ(priceText->GetText(), "100.25");
    EXPECT_TRUE(buy->IsOn());
    // Being on from the first enable is not reported as a change.
    EXPECT_EQ(recorder.Take(), Lines{});

    button->Press();
    // The price 100.25 is charged as 100, so 150 leaves 50. The balance falls below the price
    // during the spend, which is why Changed(false) comes before Purchased().
    EXPECT_DOUBLE_EQ(money.Value(), 50.0) << "whole units of the price are charged";
    EXPECT_EQ(recorder.Take(), (Lines{"Changed(false)", "Purchased()"}));

    button->Press();
    // FailedSpend carries the missing amount: 100 whole units less the 50 owned.
    EXPECT_EQ(recorder.Take(), (Lines{"FailedSpend(50)"})) << "no purchase without the money";
    EXPECT_DOUBLE_EQ(money.Value(), 50.0);

    money.Add(49.0);
    EXPECT_FALSE(buy->IsOn());
    // 50 + 49 = 99 is still too little, and 100 is enough although the price reads 100.25: the
    // state uses the same whole units as the charge.
    money.Add(1.0);
    EXPECT_TRUE(buy->IsOn());
    buy->SetPrice(1234.5);
    EXPECT_EQ(priceText->GetText(), "1.23K");
    EXPECT_EQ(recorder.Take(), (Lines{"Changed(true)", "Changed(false)"}));
}

TEST_F(BuyButtons, ADisabledMoneyButtonStopsFollowingTheCurrency) {
    auto& money = Keep<DoubleCurrency>(10.0);
    DoubleBuyButton* buy = MoneyButton<DoubleBuyButton>(money, 100);
    buy->gameObject().SetActive(false);
    EXPECT_FALSE(money.ValueChanged().HasReceiver(buy));
    // Enough for the price, but the inactive button has let go of the currency and keeps its old
    // state. Activation subscribes again and evaluates at once.
    money.Set(500);
    EXPECT_FALSE(buy->IsOn());
    buy->gameObject().SetActive(true);
    EXPECT_TRUE(buy->IsOn());
}

TEST_F(BuyButtons, ConditionsGateTheMoneyButton) {
    auto& money = Keep<DoubleCurrency>(1000.0);
    auto& prestige = Keep<IntValue>(2);
    ConditionDoubleBuyButton* buy = MoneyButton<ConditionDoubleBuyButton>(money, 100);
    EXPECT_TRUE(buy->IsOn()) << "no conditions: a plain money button";

    // The prestige is 2 and the target 3, so the condition starts false. Adding it must update the
    // button straight away, without waiting for the next event.
    auto& condition = Keep<TargetIntValueCondition>(&prestige, 3);
    buy->AddCondition(&condition);
    EXPECT_FALSE(buy->IsOn()) << "one false condition keeps it off whatever the money";
    money.Set(1e12);
    EXPECT_FALSE(buy->IsOn());

    prestige.Set(3);
    EXPECT_TRUE(buy->IsOn());
    money.Set(99.9);
    EXPECT_FALSE(buy->IsOn());
    money.Set(100);
    EXPECT_TRUE(buy->IsOn());

    button->Press();
    EXPECT_DOUBLE_EQ(money.Value(), 0.0);
    // The lines follow the steps: condition added, prestige reached, money 99.9, money 100, then
    // the press. Setting the money to 1e12 leaves no line, because the button was off before and
    // after.
    EXPECT_EQ(recorder.Take(), (Lines{"Changed(false)", "Changed(true)", "Changed(false)", "Changed(true)",
                                      "Changed(false)", "Purchased()"}));
}

TEST_F(BuyButtons, AConditionChangeWhileTheButtonIsHiddenIsCaughtUpWhenShown) {
    auto& money = Keep<DoubleCurrency>(1000.0);
    auto& prestige = Keep<IntValue>(0);
    auto& condition = Keep<TargetIntValueCondition>(&prestige, 1);
    ConditionDoubleBuyButton* buy = MoneyButton<ConditionDoubleBuyButton>(money, 100);
    buy->AddCondition(&condition);
    ASSERT_FALSE(buy->IsOn());

    buy->gameObject().SetActive(false);
    prestige.Set(1);
    EXPECT_FALSE(buy->IsOn());
    buy->gameObject().SetActive(true);
    EXPECT_TRUE(buy->IsOn());
}

// The condition belongs to the test and stays subscribed to the prestige after the button is gone.
// The button therefore has to leave the condition's event when it is destroyed.
TEST_F(BuyButtons, AConditionThatOutlivesItsButtonDoesNotReachIt) {
    auto& money = Keep<DoubleCurrency>(1000.0);
    auto& prestige = Keep<IntValue>(0);
    auto& condition = Keep<TargetIntValueCondition>(&prestige, 1);
    ConditionDoubleBuyButton* buy = MoneyButton<ConditionDoubleBuyButton>(money, 100);
    buy->AddCondition(&condition);
    runtime.Destroy(&buy->gameObject());
    runtime.Step(0.05f);
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel level, const std::string& line) {
        if (level == Engine::LogLevel::Error) errors.push_back(line);
    });
    prestige.Set(5);  // debug builds report an event raised to a destroyed receiver
    // The sink holds a reference to the local list, so it is removed before the list goes out of
    // scope.
    Engine::Log::SetSink({});
    EXPECT_TRUE(condition.IsCorrect());
    EXPECT_EQ(errors, std::vector<std::string>{});
}

TEST_F(BuyButtons, TheGemsButtonStateFollowsCurrencyAndPrice) {
    struct Case {
        bool isAlwaysActive;
        int gems;
        int price;
        bool on;
    };
    // The button is on if it is always active or if the gems are at least the price. Equality
    // counts, and so does nothing owned at a price of 0.
    const Case cases[] = {
        {false, 4, 5, false}, {false, 5, 5, true}, {false, 6, 5, true},
        {true, 4, 5, true},   {true, 0, 5, true},  {false, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "always " << c.isAlwaysActive << ", " << c.gems << " of " << c.price);
        auto& gems = Keep<IntCurrency>(c.gems);
        EXPECT_EQ(GemsButton(gems, c.price, c.isAlwaysActive)->IsOn(), c.on);
    }
}

TEST_F(BuyButtons, APressOnTheAlwaysActiveGemsButtonThatCannotBePaidIsAFailedSpend) {
    auto& gems = Keep<IntCurrency>(4);
    IntBuyButton* buy = GemsButton(gems, 5, true);
    button->Press();
    // One gem is missing, 5 less 4, and nothing is taken. After 3 more, 7 less 5 leaves 2. No
    // Changed line appears in either case, because the state never leaves on.
    EXPECT_EQ(recorder.Take(), (Lines{"FailedSpend(1)"}));
    EXPECT_EQ(gems.Value(), 4);

    gems.Add(3);
    button->Press();
    EXPECT_EQ(gems.Value(), 2);
    EXPECT_EQ(recorder.Take(), (Lines{"Purchased()"}));
    EXPECT_TRUE(buy->IsOn());
}

TEST_F(BuyButtons, TheGemsButtonFollowsAPriceObjectAndItsOwnPriceReplacedWhileShown) {
    auto& gems = Keep<IntCurrency>(6);
    auto& price = Keep<IntValue>(5);
    IntBuyButton* buy = GemsButton(gems, 1, false);
    // Given an object instead of a number, the button follows it: 6 gems cover 5 but not 7, and
    // the text changes along with the price.
    buy->SetPrice(&price);
    EXPECT_TRUE(buy->IsOn());
    price.Set(7);
    EXPECT_FALSE(buy->IsOn());
    EXPECT_EQ(priceText->GetText(), "7");

    buy->SetPrice(3);  // the followed object is let go of first
    EXPECT_FALSE(price.ValueChanged().HasReceiver(buy));
    EXPECT_TRUE(buy->IsOn());
    // Gems are still 6, so 9 turns the button off. That the state reacts to the gems at 9 and the
    // press takes all of them shows that the new price is the one in use.
    buy->SetPrice(9);  // replaces its own price while subscribed to it
    EXPECT_FALSE(buy->IsOn());
    gems.Set(9);
    EXPECT_TRUE(buy->IsOn());
    button->Press();
    EXPECT_EQ(gems.Value(), 0);
}

TEST_F(BuyButtons, GemsPriceTexts) {
    auto& gems = Keep<IntCurrency>(7);
    GemsButton(gems, 0, true, true);
    EXPECT_EQ(priceText->GetText(), "0 (7)");
    // The total in brackets is shortened and redrawn when the currency changes, while the price
    // keeps its plain digits.
    gems.Set(2500);
    EXPECT_EQ(priceText->GetText(), "0 (2.50K)");

    auto& more = Keep<IntCurrency>(12000);
    GemsButton(more, 1500, true, false);
    EXPECT_EQ(priceText->GetText(), "1500") << "the price in plain digits";
}

TEST_F(BuyButtons, TheFreeButtonPurchasesWithoutSpending) {
    auto [object, b] = ButtonObject("free");
    auto* free = object->AddComponent<FreePurchaseButton>(b);
    int purchases = 0;
    free->Purchased().Add([&] { ++purchases; });
    object->SetActive(true);
    b->Press();
    b->Press();
    EXPECT_EQ(purchases, 2);
}

// Progress carries the target and then the value. Correct is raised only when the result flips,
// and before the Progress of the same evaluation: going from 2 to 3 gives both, from 3 to 4 only
// Progress.
TEST(TargetIntValueCondition, CorrectOnlyOnAChangeAndProgressOnEveryEvaluation) {
    IntValue value(1);
    TargetIntValueCondition condition(&value, 3);
    EXPECT_FALSE(condition.IsCorrect());
    EventRecorder recorder;
    recorder.Listen(condition.CorrectChanged(), "Correct");
    recorder.Listen(condition.ProgressChanged, "Progress");

    value.Set(2);
    value.Set(3);
    value.Set(4);
    EXPECT_EQ(recorder.Take(), (Lines{"Progress(3,2)", "Correct(true)", "Progress(3,3)", "Progress(3,4)"}));

    condition.SetTarget(10);
    EXPECT_EQ(recorder.Take(), (Lines{"Correct(false)", "Progress(10,4)"}));

    // Switching off evaluates once more; the result was already false, so only Progress is raised.
    // Repeating the call changes nothing and raises nothing.
    condition.SetActive(false);
    EXPECT_EQ(recorder.Take(), (Lines{"Progress(10,4)"}));
    condition.SetActive(false);
    // 20 is past the target of 10, yet the condition stays false until it is active again.
    // Activation evaluates the current value, so the change made meanwhile is not lost.
    value.Set(20);
    EXPECT_EQ(recorder.Take(), Lines{}) << "an inactive condition does not follow the value";
    EXPECT_FALSE(condition.IsCorrect());
    condition.SetActive(true);
    EXPECT_EQ(recorder.Take(), (Lines{"Correct(true)", "Progress(10,20)"}));
    value.Set(21);
    EXPECT_EQ(recorder.Take(), (Lines{"Progress(10,21)"}));
}

// The constructor evaluates the value itself, with no event needed, and a value equal to the
// target counts as reached.
TEST(TargetIntValueCondition, IsCorrectFromTheStartWhenTheValueIsThereAlready) {
    IntValue value(5);
    const TargetIntValueCondition reached(&value, 5);
    const TargetIntValueCondition notYet(&value, 6);
    EXPECT_TRUE(reached.IsCorrect());
    EXPECT_FALSE(notYet.IsCorrect());
}

}  // namespace
