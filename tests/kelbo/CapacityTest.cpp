// Capacity trackers: own numbers, paired values, the summing group, the room-left condition and the text displays.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "Common/EventRecorder.h"
#include "Kelbo/Common/Capacity/CapacityTrackerDisplay.h"
#include "Kelbo/Common/Capacity/DoubleCapacityTracker.h"
#include "Kelbo/Common/Capacity/DoubleValueCapacityTracker.h"
#include "Kelbo/Common/Capacity/ITextTarget.h"
#include "Kelbo/Common/Capacity/IntCapacityTracker.h"
#include "Kelbo/Common/Capacity/IntCapacityTrackerGroup.h"
#include "Kelbo/Common/Capacity/IntValueCapacityTracker.h"
#include "Kelbo/Common/Capacity/IntValueCapacityTrackerCondition.h"
#include "Kelbo/Common/Capacity/IntValueCapacityTrackerDisplay.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "engine/Core/Runtime.h"

namespace {

using namespace Kelbo::Common::Capacity;
using Kelbo::Common::Conditions::IntValueCapacityTrackerCondition;
using Kelbo::Common::Values::DoubleValue;
using Kelbo::Common::Values::IntValue;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// The int limits, used to push one tracker over the edge, where it wraps, and a group over it,
// where it throws.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(IntCapacityTracker, StepsHaveNoBoundsAndWrapLikeAnyIntCounter) {
    IntCapacityTracker tracker(3, 5);
    EXPECT_EQ(tracker.ToString(), "3/5");
    EventRecorder rec;
    rec.Listen(tracker.ValueChanged(), "Value");
    rec.Listen(tracker.MaxValueChanged(), "Max");
    // A value above the maximum is accepted: 3 + 4 = 7 against 5. A change of 0 still raises its
    // event, and the maximum may turn negative: 5 - 6 = -1.
    tracker.ChangeValue(4);
    tracker.ChangeMaxValue(0);
    tracker.ChangeMaxValue(-6);
    EXPECT_EQ(rec.Take(), (Lines{"Value(7)", "Max(5)", "Max(-1)"}));
    EXPECT_EQ(tracker.ToString(), "7/-1");

    IntCapacityTracker edge(kMax, 0);
    edge.ChangeValue(1);
    EXPECT_EQ(edge.Value(), kMin);
}

TEST(DoubleCapacityTracker, FullFlagIsSettledBeforeOutsideListenersHearTheChange) {
    // Value and maximum are equal from the start, but the full flag is worked out only when one of
    // them is set.
    DoubleCapacityTracker tracker(10, 10);
    EXPECT_FALSE(tracker.IsFull()) << "not evaluated until the first later change";
    EventRecorder rec;
    rec.Listen(tracker.ValueChanged(), "Value");
    rec.Listen(tracker.MaxValueChanged(), "Max");
    rec.Listen(tracker.FullChanged(), "Full");
    rec.Listen(tracker.ValuesChanged, "Values");
    bool fullSeenByValueListener = false;
    // Samples the flag from inside the event, which shows what a listener can rely on: IsFull
    // already matches the value being announced.
    tracker.ValueChanged().Add([&](double) { fullSeenByValueListener = tracker.IsFull(); });

    // The number stays 10, but setting it still evaluates the flag and raises the events. The
    // order is the full flag, then the value, then the pair.
    tracker.SetValue(10);
    EXPECT_EQ(rec.Take(), (Lines{"Full(true)", "Value(10)", "Values(10,10)"}));
    EXPECT_TRUE(fullSeenByValueListener);
    tracker.SetMaxValue(20);
    EXPECT_EQ(rec.Take(), (Lines{"Full(false)", "Max(20)", "Values(10,20)"}));
    // 15 of 20 is not full, as before, so no Full line appears. The progress is 15 / 20 = 0.75.
    tracker.Add(5);
    EXPECT_EQ(rec.Take(), (Lines{"Value(15)", "Values(15,20)"})) << "FullChanged only on a change";
    EXPECT_DOUBLE_EQ(tracker.GetProgress(), 0.75);
}

TEST(DoubleCapacityTracker, TextUsesShortNumbers) {
    struct Case {
        double value, max;
        const char* text;
    };
    // Below 1000 a number is rounded to a whole one, so 7.6 reads 8. From 1000 on it is divided by
    // 1000 and shown with two decimals and a K.
    for (const Case& c : {Case{1500, 20000, "1.50K/20.00K"}, Case{7.6, 12, "8/12"}, Case{999, 1000, "999/1.00K"}}) {
        DoubleCapacityTracker tracker(c.value, c.max);
        EXPECT_EQ(tracker.ToString(), c.text);
    }
}

TEST(ValueCapacityTracker, PassesOnTheValueObjectsAndReadsFull) {
    IntValue seats(4);
    IntValue places(5);
    IntValueCapacityTracker tracker(&seats, &places);
    EventRecorder rec;
    int changes = 0;
    // These events carry the value object and not a number, so the handler compares addresses and
    // would have to ask the object for its current value.
    tracker.ValueChanged().Add([&](Kelbo::Common::Values::IValue<int>* v) {
        EXPECT_EQ(v, &seats);
        ++changes;
    });
    tracker.MaxValueChanged().Add([&](Kelbo::Common::Values::IValue<int>* v) {
        EXPECT_EQ(v, &places);
        ++changes;
    });
    // Fullness follows the two values at any moment: 4 of 5 is not full, 5 of 5 is, and 5 of 9 is
    // not again.
    EXPECT_FALSE(tracker.IsFull());
    seats.Set(5);
    EXPECT_TRUE(tracker.IsFull());
    places.Set(9);
    // One event for each Set above, the first through ValueChanged and the second through
    // MaxValueChanged.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(tracker.ToString(), "5/9");
    {
        IntValueCapacityTracker shortLived(&seats, &places);
    }
    EXPECT_EQ(seats.ValueChanged().Count(), 1u) << "a destroyed tracker leaves the values it followed";
}

TEST(ValueCapacityTracker, ValuesGoneFirstLeaveATrackerThatCanStillBeDestroyed) {
    auto value = std::make_unique<DoubleValue>(1.0);
    auto max = std::make_unique<DoubleValue>(2.0);
    auto tracker = std::make_unique<DoubleValueCapacityTracker>(value.get(), max.get());
    // Confirms that the tracker is subscribed, so the destruction order below really is tested:
    // the values go first and the tracker after them.
    EXPECT_EQ(value->ValueChanged().Count(), 1u);
    value.reset();
    max.reset();
    tracker.reset();  // the sanitizer build reports any reach into the freed values
}

TEST(ValueCapacityTracker, DoubleTextIsShortestRoundTrip) {
    struct Case {
        double value, max;
        const char* text;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The text keeps just enough digits to read back as the same double. The other cases pin the
    // exponent form at 1e21, the sign of negative zero and the spelling of the values that are not
    // finite.
    for (const Case& c : {Case{2.5, 10, "2.5/10"}, Case{0.1, 1e21, "0.1/1e+21"}, Case{-0.0, 1.0 / 3.0, "-0/0.3333333333333333"},
                          Case{nan, inf, "NaN/Infinity"}}) {
        DoubleValue value(c.value);
        DoubleValue max(c.max);
        DoubleValueCapacityTracker tracker(&value, &max);
        EXPECT_EQ(tracker.ToString(), c.text);
    }
}

TEST(IntCapacityTrackerGroup, SumsMembersAndForgetsRemovedOnes) {
    IntCapacityTracker a(2, 5);
    IntCapacityTracker b(3, 4);
    IntCapacityTrackerGroup group;
    EXPECT_EQ(group.ToString(), "0/0");
    EventRecorder rec;
    rec.Listen(group.ValueChanged(), "Value");
    rec.Listen(group.MaxValueChanged(), "Max");
    // Added without a recompute, so the group stays silent; the first tracker's numbers are
    // included when the second one is added.
    group.AddTrackable(&a, false);
    EXPECT_TRUE(rec.Take().empty());
    // Both sums now cover both members: 5 + 4 = 9 for the maxima and 2 + 3 = 5 for the values.
    group.AddTrackable(&b, true);
    EXPECT_EQ(rec.Take(), (Lines{"Max(9)", "Value(5)"})) << "maxima first, then values";
    EXPECT_EQ(group.ToString(), "5/9");

    // A change of one member's value re-sums and reports the values only: 3 + 3 = 6, with no event
    // for the maximum.
    a.ChangeValue(1);
    EXPECT_EQ(rec.Take(), (Lines{"Value(6)"}));
    group.RemoveTrackable(&a, true);
    EXPECT_EQ(group.ToString(), "3/4");
    // Drops the events of the removal itself, so the next check sees only what the removed tracker
    // might still cause.
    rec.Take();
    a.ChangeValue(10);
    a.ChangeMaxValue(10);
    EXPECT_TRUE(rec.Take().empty());
    group.RemoveTrackable(&a, true);
    EXPECT_TRUE(rec.Take().empty()) << "removing a non-member does nothing";
}

TEST(IntCapacityTrackerGroup, SumOutsideTheIntRangeIsAnOverflowError) {
    IntCapacityTracker big(kMax, 1);
    IntCapacityTracker one(1, 1);
    IntCapacityTrackerGroup group;
    // The largest int fits on its own; adding 1 to it in the next step is what leaves the range. A
    // single tracker wraps in that case, while the group throws.
    group.AddTrackable(&big, true);
    EXPECT_THROW(group.AddTrackable(&one, true), std::overflow_error);

    IntCapacityTracker low(kMin, 0);
    // Joins with 0 so that adding it succeeds, and goes to -1 only afterwards. The sum is then one
    // below the smallest int.
    IntCapacityTracker minusOne(0, 0);
    IntCapacityTrackerGroup second;
    second.AddTrackable(&low, true);
    second.AddTrackable(&minusOne, true);
    // The group re-sums inside the member's own event, so the exception comes out of the
    // ChangeValue call on the member.
    EXPECT_THROW(minusOne.ChangeValue(-1), std::overflow_error) << "a member change re-sums and fails too";
}

TEST(IntValueCapacityTrackerCondition, HoldsWhileThereIsRoomLeft) {
    IntValue value(4);
    IntValue max(5);
    IntValueCapacityTracker tracker(&value, &max);
    IntValueCapacityTrackerCondition condition(&tracker);
    EXPECT_TRUE(condition.IsCorrect());
    EventRecorder rec;
    rec.Listen(condition.CorrectChanged(), "Correct");
    // True means the value is below the maximum. Setting 5 against 5 turns it false and 6 keeps it
    // false; a maximum of 7 turns it true again and 8 keeps it so. Only the two turns raise the
    // event.
    value.Set(5);
    value.Set(6);
    max.Set(7);
    max.Set(8);
    EXPECT_EQ(rec.Take(), (Lines{"Correct(false)", "Correct(true)"}));
    // The result comes from the tracker alone, so an attempt to set the flag by hand is rejected
    // with an exception.
    EXPECT_THROW(condition.SetActive(true), std::logic_error);
}

// A component, so it can be created on a scene object, and also a text target the displays can
// write to.
class FakeText : public Engine::Component, public ITextTarget {
public:
    void SetValue(std::string text) override {
        // The parameter hides the member of the same name, so this-> is needed to reach the
        // member.
        this->text = std::move(text);
        ++writes;
    }
    std::string text;
    int writes = 0;
};

TEST(CapacityDisplays, WriteTheTextWhenEnabledAndFollowChangesUntilDisabled) {
    Engine::Runtime runtime;
    FakeText* label = runtime.CreateObject("label")->AddComponent<FakeText>();
    Engine::GameObject* panel = runtime.CreateObject("panel");
    // Hidden during the setup, so both displays receive their label and tracker before they are
    // enabled for the first time.
    panel->SetActive(false);
    auto* display = panel->AddComponent<CapacityTrackerDisplay>();
    auto* valueDisplay = panel->AddComponent<IntValueCapacityTrackerDisplay>();
    display->SetCapacityDisplay(label);
    // Both displays write to the same label, so the text shows which of them wrote last.
    valueDisplay->SetCapacityDisplay(label);
    IntCapacityTracker tracker(3, 5);
    IntValue seats(1);
    IntValue places(2);
    IntValueCapacityTracker pair(&seats, &places);
    display->Init(&tracker);
    // Disabled separately, so that showing the panel below enables only the first display.
    valueDisplay->SetEnabled(false);
    valueDisplay->Init(&pair);

    panel->SetActive(true);
    EXPECT_EQ(label->text, "3/5");
    tracker.ChangeMaxValue(5);
    EXPECT_EQ(label->text, "3/10");
    panel->SetActive(false);
    // The tracker moves on to 4 of 10 while the label keeps the old text; the display catches up
    // when it is enabled again.
    tracker.ChangeValue(1);
    EXPECT_EQ(label->text, "3/10") << "a hidden display does not follow";

    // The panel is still hidden, so this has no visible effect until the object is active as well.
    valueDisplay->SetEnabled(true);
    panel->SetActive(true);
    EXPECT_EQ(label->text, "1/2") << "both refresh on enable, the pair's display last";
    tracker.ChangeValue(1);
    EXPECT_EQ(label->text, "5/10");
    places.Set(3);
    EXPECT_EQ(label->text, "1/3");

    IntCapacityTracker other(8, 9);
    // Init on a shown display leaves the old tracker, follows the new one and writes its text at
    // once, without waiting for a change.
    display->Init(&other);  // re-pointed while shown
    EXPECT_EQ(label->text, "8/9");
    tracker.ChangeValue(1);
    EXPECT_EQ(label->text, "8/9");
    EXPECT_EQ(tracker.ValueChanged().Count(), 0u);
    Engine::Destroy(panel);
    // The check that the destroyed panel's displays have let go comes after one step of the
    // runtime.
    runtime.Step(0.016f);
    EXPECT_EQ(other.ValueChanged().Count(), 0u);
    EXPECT_EQ(places.ValueChanged().Count(), 1u) << "only the pair tracker itself still listens";
}

}  // namespace
