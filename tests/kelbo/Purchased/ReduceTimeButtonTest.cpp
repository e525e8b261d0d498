// The gems button that finishes a timer: its price from the time left, and when a click buys nothing.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Purchased/ReduceTimeButton.h"
#include "kelbo/Purchased/PurchasedFixture.h"
#include "kelbo/UI/FakeTimer.h"

namespace {

using Kelbo::Common::Currency::IntCurrency;
using Kelbo::Purchased::ReduceTimeButton;
using KelboTests::FakeTimer;

// Drives the button with real presses and a FakeTimer whose starts, stops and ticks the tests
// cause themselves. Make binds the currency and the timer while the object is inactive and enables
// it last, so the first enabling already sees both. From then on the timer sets the price and its
// text, and a paid press spends the price, stops the timer and raises Purchased, which the fixture
// counts alongside the shortfalls of failed spends.
class ReduceTime : public PurchasedTest::Fixture {
protected:
    // A button over `gems` and the timer, enabled unless told otherwise.
    ReduceTimeButton* Make(int gems, bool enable = true) {
        this->gems = &Keep<IntCurrency>(gems);
        auto [object, b] = ButtonObject("reduce");
        button = b;
        priceText = object->AddComponent<Engine::Text>();
        auto* reduce = object->AddComponent<ReduceTimeButton>(button, priceText);
        reduce->Init(this->gems).SetTimer(&timer);
        reduce->Purchased().Add([this] { ++purchases; });
        this->gems->FailedSpend().Add([this](int shortfall) { failedSpends.push_back(shortfall); });
        // Both listeners are in place by now, so nothing raised on enabling goes unrecorded.
        object->SetActive(enable);
        return reduce;
    }

    // Keep can run in this initialiser because the base class, and with it the list of kept
    // objects, is built before these members.
    FakeTimer& timer = Keep<FakeTimer>(600.0);
    IntCurrency* gems = nullptr;
    Engine::Button* button = nullptr;
    Engine::Text* priceText = nullptr;
    int purchases = 0;
    std::vector<int> failedSpends;
};

TEST_F(ReduceTime, ThePriceIsOneGemPerStartedSevenPointTwoSecondsAtLeastOne) {
    struct Case {
        double left;
        int price;
    };
    // 71.9999995 s costs 10 only with 7.2 taken in single precision (7.199999809...); 7.2 exactly gives 9.
    // A count beyond the int range is capped, not converted.
    const Case cases[] = {{100, 13}, {5, 1}, {0.5, 1}, {7.2, 1}, {71.9999995, 10}, {3600, 500}, {1e12, INT_MAX}};
    ReduceTimeButton* reduce = Make(0);
    timer.Start(1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << " s left");
        // The tick carries the time left, so the 1000 s given to Start, which would cost 138, must
        // not show through. The quotient is cut to whole gems: 100 / 7.2 is 13.9 and costs 13,
        // while 0.5 s would give 0 and is raised to 1.
        timer.Tick().Raise(c.left);
        EXPECT_EQ(reduce->Price(), c.price);
        EXPECT_EQ(reduce->Reduce(), c.left);
        EXPECT_EQ(priceText->GetText(), std::to_string(c.price));
    }
}

TEST_F(ReduceTime, AStoppedTimerCostsNothingAndShowsZero) {
    ReduceTimeButton* reduce = Make(50);
    timer.Start(100);
    ASSERT_EQ(priceText->GetText(), "13");
    timer.Stop();
    EXPECT_EQ(reduce->Price(), 0);
    EXPECT_EQ(reduce->Reduce(), 0);
    EXPECT_EQ(priceText->GetText(), "0");
}

TEST_F(ReduceTime, ARunningTimerIsPricedAtOnceWhenEnabledAndWhenStarted) {
    // Started is raised before the button exists, so the price has to come from reading the
    // running timer on enabling.
    timer.Start(100);
    ReduceTimeButton* reduce = Make(50);
    EXPECT_EQ(reduce->Price(), 13) << "enabled on a running timer, before any tick";
    EXPECT_EQ(reduce->Reduce(), 100);
    EXPECT_EQ(priceText->GetText(), "13");

    timer.Stop();
    timer.Start(20);
    EXPECT_EQ(reduce->Price(), 2) << "started while shown, before any tick";
    EXPECT_EQ(priceText->GetText(), "2");
}

TEST_F(ReduceTime, APurchaseSpendsThePriceEndsTheTimerAndIsAnnounced) {
    ReduceTimeButton* reduce = Make(20);
    timer.Start(100);
    button->Press();
    EXPECT_EQ(gems->Value(), 7);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(purchases, 1);
    EXPECT_EQ(reduce->Price(), 0);
    EXPECT_EQ(priceText->GetText(), "0");
}

TEST_F(ReduceTime, AClickThatBuysNothingRaisesNoPurchase) {
    struct Case {
        const char* what;
        bool startTimer;
        bool bindTimer;
        int gems;
        std::vector<int> failedSpends;
    };
    // A zero price must not pass as a free purchase. In the last case 100 s cost 13, so 5 gems
    // fall 8 short.
    const Case cases[] = {
        {"the timer is idle", false, true, 100, {}},
        {"no timer, so no price", false, false, 100, {}},
        {"the player cannot pay", true, true, 5, {8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        purchases = 0;
        failedSpends.clear();
        FakeTimer& own = Keep<FakeTimer>(600.0);
        ReduceTimeButton* reduce = Make(c.gems, false);
        // Replaces the timer bound by Make before the object is first enabled; nullptr leaves the
        // button without one.
        reduce->SetTimer(c.bindTimer ? &own : nullptr);
        if (c.startTimer) own.Start(100);
        reduce->gameObject().SetActive(true);
        button->Press();
        EXPECT_EQ(purchases, 0);
        EXPECT_EQ(gems->Value(), c.gems);
        EXPECT_EQ(failedSpends, c.failedSpends);
        EXPECT_EQ(own.IsActive(), c.startTimer) << "the timer runs on";
    }
}

TEST_F(ReduceTime, ADisabledButtonLetsGoOfItsTimer) {
    ReduceTimeButton* reduce = Make(50);
    reduce->gameObject().SetActive(false);
    EXPECT_FALSE(timer.Started().HasReceiver(reduce));
    EXPECT_FALSE(timer.Tick().HasReceiver(reduce));
    EXPECT_FALSE(timer.Stopped().HasReceiver(reduce));
    // The button hears nothing of this start, so the 13 below must be read on enabling.
    timer.Start(100);
    reduce->gameObject().SetActive(true);
    EXPECT_EQ(reduce->Price(), 13);
}

}  // namespace
