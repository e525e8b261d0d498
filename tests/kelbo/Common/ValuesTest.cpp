// Plain observable values, flags, wrappers and the event rules they rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "Kelbo/Common/Conditions/EmptyCondition.h"
#include "Kelbo/Common/Occupied/Occupied.h"
#include "Kelbo/Common/Openable.h"
#include "Kelbo/Common/Values/BoolValue.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Common/Values/LongValue.h"
#include "Kelbo/Common/Values/Wrappers/DoubleToIntValueWrapper.h"
#include "Kelbo/Common/Values/Wrappers/IntToDoubleValueWrapper.h"
#include "Kelbo/Common/Values/Wrappers/IntToLongValueWrapper.h"

using namespace Kelbo::Common;
using namespace Kelbo::Common::Values;
using KelboTests::EventRecorder;
using KelboTests::Lines;

namespace {

// Receivers subscribed by (receiver, member function), as the values' users do.
struct Listener {
    // Shared by several listeners, so one list shows the order in which they ran. It points at a
    // vector of the test, which has to outlive the raises.
    std::vector<std::string>* calls;
    std::string name;
    void OnValue(int) { calls->push_back(name); }
};

}  // namespace

// A raise works with the handlers present when it began, so a handler may add or remove others
// without disturbing the raise it runs in.
TEST(ValueEvents, HandlersChangedDuringARaiseCountFromTheNextRaise) {
    IntValue value(0);
    std::vector<std::string> calls;
    Listener b{&calls, "B"}, c{&calls, "C"}, d{&calls, "D"};
    value.ValueChanged().Add([&](int) {
        calls.push_back("A");
        // C is still called by the first raise although A has just removed it. On the second raise
        // there is no C left, and the removal does nothing.
        value.ValueChanged().Remove(&c, &Listener::OnValue);
        value.ValueChanged().Add(&d, &Listener::OnValue);
    });
    value.ValueChanged().Add(&b, &Listener::OnValue);
    value.ValueChanged().Add(&c, &Listener::OnValue);

    value.Set(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "C"}));
    calls.clear();
    value.Set(2);
    // A runs again and adds a second D, which only the raise after this one sees.
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "D"}));
}

TEST(ValueEvents, DuplicatesAreCalledTwiceAndRemovalTakesTheLastEqualOne) {
    IntValue value(0);
    std::vector<std::string> calls;
    Listener a{&calls, "A"}, b{&calls, "B"};
    value.ValueChanged().Add(&a, &Listener::OnValue);
    value.ValueChanged().Add(&b, &Listener::OnValue);
    value.ValueChanged().Add(&a, &Listener::OnValue);
    value.Set(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B", "A"}));

    calls.clear();
    // The list is a, b, a. Taking the last a leaves A, B; taking the first would leave B, A.
    value.ValueChanged().Remove(&a, &Listener::OnValue);
    Listener stranger{&calls, "X"};
    // Never subscribed, so this removal leaves the list as it was, even though the member function
    // matches.
    value.ValueChanged().Remove(&stranger, &Listener::OnValue);
    value.Set(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
}

// The value is stored before the event is raised. When a handler throws, Set passes the exception
// on, the handlers after it are not called, and the new value 5 stays in place.
TEST(ValueEvents, AFailingHandlerStopsTheRaiseAndReachesTheWriter) {
    IntValue value(0);
    std::vector<std::string> calls;
    Listener after{&calls, "after"};
    value.ValueChanged().Add([](int) { throw std::runtime_error("handler failed"); });
    value.ValueChanged().Add(&after, &Listener::OnValue);
    EXPECT_THROW(value.Set(5), std::runtime_error);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(value.Value(), 5);
}

TEST(PlainValues, OnlyTheFlagStaysSilentWhenWrittenWithItsOwnValue) {
    BoolValue flag(true);
    IntValue number(4);
    DoubleValue real(1.5);
    LongValue wide(7);
    EventRecorder rec;
    rec.Listen(flag.ValueChanged(), "Bool");
    rec.Listen(number.ValueChanged(), "Int");
    rec.Listen(real.ValueChanged(), "Double");
    rec.Listen(wide.ValueChanged(), "Long");

    // Each write repeats the value already held. The flag compares first and stays silent; the
    // three numbers raise anyway, so their listeners cannot take an event as proof of a
    // difference.
    flag.Set(true);
    number.Set(4);
    real.Set(1.5);
    wide.Set(7);
    EXPECT_EQ(rec.Take(), (Lines{"Int(4)", "Double(1.5)", "Long(7)"}));

    flag.Set(false);
    // 2^40 does not fit in 32 bits, so the full number shows that neither the stored value nor the
    // event argument is narrowed.
    wide.Set(std::int64_t{1} << 40);
    EXPECT_EQ(rec.Take(), (Lines{"Bool(false)", "Long(1099511627776)"}));
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(wide.Value(), std::int64_t{1} << 40);
}

TEST(PlainValues, BoolValueStartsFromTheGivenFlag) {
    EXPECT_TRUE(BoolValue(true).Value());
    EXPECT_FALSE(BoolValue(false).Value());
}

TEST(PlainValues, IntValueAddAnnouncesTheNewValueThenTheAmount) {
    IntValue value(10);
    EventRecorder rec;
    rec.Listen(value.ValueChanged(), "ValueChanged");
    rec.Listen(value.Added(), "Added");

    // Adding 0 still raises both events. The second call gives 10 - 3 = 7, and the new total is
    // announced before the amount -3.
    value.Add(0);
    value.Add(-3);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(10)", "Added(0)", "ValueChanged(7)", "Added(-3)"}));
    EXPECT_EQ(value.Value(), 7);
}

// Signed overflow is undefined for plain int addition in C++, so wrapping is a rule the value has
// to provide itself: max + 1 gives min, and min - 1 gives max again.
TEST(PlainValues, IntValueWrapsAroundOnOverflow) {
    IntValue value(std::numeric_limits<int>::max());
    value.Add(1);
    EXPECT_EQ(value.Value(), std::numeric_limits<int>::min());
    value.Add(-1);
    EXPECT_EQ(value.Value(), std::numeric_limits<int>::max());
}

namespace {

// The using-declaration makes the setter callable from the test, whatever access it has in the
// base.
struct TestOpenable : Openable {
    using Openable::SetIsOpen;
};

// Inside the struct, Occupied names the base class and not the namespace, because the inherited
// class name is found first.
struct TestOccupied : Occupied::Occupied {
    using Occupied::SetIsBusy;
    using Occupied::SetIsOpen;
};

}  // namespace

TEST(Flags, OpenAndBusyAreAnnouncedOnlyOnChange) {
    TestOpenable openable;
    TestOccupied place;
    EventRecorder rec;
    rec.Listen(openable.OpenChanged(), "Openable.Open");
    rec.Listen(place.OpenChanged(), "Place.Open");
    rec.Listen(place.BusyChanged(), "Place.Busy");
    EXPECT_FALSE(openable.IsOpen());
    EXPECT_FALSE(place.IsOpen());
    EXPECT_FALSE(place.IsBusy());

    // Both flags start false, so writing false is silent, as is the second true. Open and busy do
    // not depend on each other: the place becomes busy here while it is still closed.
    openable.SetIsOpen(false);
    openable.SetIsOpen(true);
    openable.SetIsOpen(true);
    place.SetIsBusy(true);
    place.SetIsOpen(true);
    place.SetIsBusy(true);
    place.SetIsBusy(false);
    EXPECT_EQ(rec.Take(), (Lines{"Openable.Open(true)", "Place.Busy(true)", "Place.Open(true)", "Place.Busy(false)"}));
    EXPECT_TRUE(place.IsOpen());
}

TEST(Flags, AnOccupiedPlaceIsReachableThroughEachOfItsInterfaces) {
    TestOccupied place;
    place.SetIsOpen(true);
    Occupied::IOccupied& occupied = place;
    IOpenable<>& openable = place;
    IBusy& busy = place;
    EXPECT_TRUE(occupied.IsOpen());
    EXPECT_TRUE(openable.IsOpen());
    EXPECT_FALSE(busy.IsBusy());
    // Both interfaces have to give out the same event object; otherwise a listener added through
    // one would miss raises made for the other.
    EXPECT_EQ(&occupied.BusyChanged(), &busy.BusyChanged());
}

TEST(Flags, EmptyConditionAlwaysHolds) {
    Conditions::EmptyCondition condition;
    EventRecorder rec;
    rec.Listen(condition.CorrectChanged(), "CorrectChanged");
    // Switching the condition off and on neither changes its answer nor raises CorrectChanged.
    condition.SetActive(false);
    condition.SetActive(true);
    EXPECT_TRUE(condition.IsCorrect());
    EXPECT_TRUE(rec.lines.empty());
}

TEST(Wrappers, DoubleToIntTruncatesTowardZero) {
    struct Case {
        double value;
        int expected;
    };
    // A plain cast from double to int is undefined for NaN and for values outside the int range.
    // The last three rows therefore fix the results: too large gives the int maximum, too small
    // the minimum, and NaN gives 0.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {-0.5, 0},
        {1e12, std::numeric_limits<int>::max()},
        {-1e12, std::numeric_limits<int>::min()},
        {std::nan(""), 0},
    };
    // Every case takes two paths: a wrapper that follows a base as it changes, and a new wrapper
    // over a base that already holds the value.
    DoubleValue base(0.0);
    Wrappers::DoubleToIntValueWrapper wrapper(&base);
    for (const Case& c : cases) {
        base.Set(c.value);
        EXPECT_EQ(wrapper.Value(), c.expected) << "base " << c.value;
        DoubleValue fresh(c.value);
        EXPECT_EQ(Wrappers::DoubleToIntValueWrapper(&fresh).Value(), c.expected) << "built over " << c.value;
    }
}

TEST(Wrappers, FollowTheirBaseAndRaiseOnEveryChange) {
    DoubleValue real(3.5);
    IntValue number(4);
    Wrappers::DoubleToIntValueWrapper toInt(&real);
    Wrappers::IntToDoubleValueWrapper toDouble(&number);
    Wrappers::IntToLongValueWrapper toLong(&number);
    EXPECT_EQ(toInt.Value(), 3);
    EXPECT_EQ(toDouble.Value(), 4.0);
    EXPECT_EQ(toLong.Value(), 4);

    EventRecorder rec;
    rec.Listen(toInt.ValueChanged(), "ToInt");
    rec.Listen(toDouble.ValueChanged(), "ToDouble");
    rec.Listen(toLong.ValueChanged(), "ToLong");
    // 3.5 and 3.9 both truncate to 3, yet ToInt is raised, since the wrapper passes on base
    // changes without comparing results. The same holds for writing 4 over 4.
    real.Set(3.9);
    number.Set(4);
    // 4 - 6 = -2 reaches both wrappers of number, in the order in which they were built over it.
    number.Add(-6);
    EXPECT_EQ(rec.Take(), (Lines{"ToInt(3)", "ToDouble(4)", "ToLong(4)", "ToDouble(-2)", "ToLong(-2)"}));
}

TEST(Wrappers, IntToDoubleRetargetLeavesTheOldBase) {
    IntValue first(1);
    IntValue second(20);
    Wrappers::IntToDoubleValueWrapper wrapper(&first);
    EventRecorder rec;
    rec.Listen(wrapper.ValueChanged(), "ValueChanged");

    // Retargeting raises the event itself, with the new base's 20, so listeners need no extra
    // refresh.
    wrapper.SetValue(&second);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(20)"}));
    first.Set(5);
    EXPECT_TRUE(rec.Take().empty());
    // No subscription stays behind on the old base, so its later changes do not reach the wrapper.
    EXPECT_EQ(first.ValueChanged().Count(), 0u);
    second.Set(21);
    EXPECT_EQ(wrapper.Value(), 21.0);
}

// The wrapper can be read before any base is given: it answers 0.0 until SetValue supplies a base,
// then 8.0 at once.
TEST(Wrappers, IntToDoubleWithoutABaseFollowsAZeroOfItsOwn) {
    Wrappers::IntToDoubleValueWrapper wrapper;
    EXPECT_EQ(wrapper.Value(), 0.0);
    IntValue number(8);
    wrapper.SetValue(&number);
    EXPECT_EQ(wrapper.Value(), 8.0);
}
