// Levels and the increment curves that follow them: values along level paths, sums, differences and counts.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "Kelbo/Common/Increments/DoubleLinearIncrement.h"
#include "Kelbo/Common/Increments/DoubleMaxPowerIncrement.h"
#include "Kelbo/Common/Increments/DoublePowerIncrement.h"
#include "Kelbo/Common/Increments/IntLinearIncrement.h"
#include "Kelbo/Common/Increments/IntMaxLinearIncrement.h"
#include "Kelbo/Common/Increments/IntPowerIncrement.h"
#include "Kelbo/Common/Upgrade/Level.h"

using namespace Kelbo::Common::Increments;
using Kelbo::Common::Upgrade::Level;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Checks a bounded Level and the six curves that turn it into a value, up to the sums and level
// counts derived from them. A curve follows its Level from construction on, so the tests write to
// the level and then read the curve and the events it raised. Make wraps a curve of some type into
// an AnyCurve, which reads as double and collects the raised values, so one table can drive int
// and double curves alike. Each level is declared before its curves and so outlives them.
TEST(Level, HeldUnderItsMaximumAndAnnouncedOnEveryWrite) {
    Level level(3, 5);
    EventRecorder rec;
    rec.Listen(level.ValueChanged(), "ValueChanged");
    level.Upgrade(1);
    level.Upgrade(1);
    EXPECT_TRUE(level.IsMax());
    // The level is already at 5: the write is held there, yet it still raises.
    level.Upgrade(1);
    // 5 - 7 would be -2; Worsen stops at 0.
    level.Worsen(7);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(4)", "ValueChanged(5)", "ValueChanged(5)", "ValueChanged(0)"}));
    EXPECT_EQ(level.Value(), 0);
    EXPECT_FALSE(level.IsMax());
}

TEST(Level, StartsAtTheMaximumWhenBuiltAboveIt) { EXPECT_EQ(Level(9, 5).Value(), 5); }

// Set checks only the upper bound, so -2 is stored as it is, unlike with Worsen. Lowering the
// maximum to 3 leaves the stored 5 alone; the following Set(4) is then cut to 3, and IsMax
// compares with the new maximum.
TEST(Level, SetHasNoLowerBoundAndANewMaximumAppliesFromTheNextSet) {
    Level level(4, 5);
    level.Set(-2);
    EXPECT_EQ(level.Value(), -2);
    level.Set(5);
    level.MaxValue().Set(3);
    EXPECT_EQ(level.Value(), 5);
    level.Set(4);
    EXPECT_EQ(level.Value(), 3);
    EXPECT_TRUE(level.IsMax());
}

namespace {

// Any curve seen through doubles, with every ValueChanged it raises.
struct AnyCurve {
    std::function<double()> value;
    std::function<int()> followed;
    // Shared with the handler on the curve's event, so both keep using one list when the AnyCurve
    // is copied.
    std::shared_ptr<std::vector<double>> raises = std::make_shared<std::vector<double>>();
    std::shared_ptr<void> curve;

    std::vector<double> TakeRaises() {
        std::vector<double> taken;
        // Swaps the contents and not the pointer, because the curve's handler keeps adding to this
        // same vector.
        taken.swap(*raises);
        return taken;
    }
};

// Builds a C on the level and hides its type behind functions that share ownership of it. The
// ValueChanged handler captures only the list: if it held the curve, the curve would own itself
// and never be freed. The handler is attached after construction, so raises starts empty.
template <class C, class... Args>
AnyCurve Make(Level* level, Args... args) {
    auto curve = std::make_shared<C>(level, args...);
    AnyCurve any;
    any.value = [curve] { return static_cast<double>(curve->Value()); };
    any.followed = [curve] { return curve->Level(); };
    curve->ValueChanged().Add([raises = any.raises](auto v) { raises->push_back(static_cast<double>(v)); });
    any.curve = curve;
    return any;
}

// A named factory; each call to make gives a fresh curve on the level passed in.
struct CurveKind {
    std::string name;
    std::function<AnyCurve(Level*)> make;
};

}  // namespace

TEST(IncrementCurves, ValuesAlongAnUpwardPath) {
    struct Case {
        std::string name;
        int startLevel;
        std::function<AnyCurve(Level*)> make;
        std::vector<double> readings;  // at startLevel, startLevel + 1, ...
    };
    // The flag decides where the steps begin. With a zero level, level n takes n steps: 100 *
    // 1.5^2 = 225 at level 2. Without one, level n takes n - 1 steps: 7 + 3 * 2 = 13 at level 3.
    // Built at level 0 without a zero level, DoubleLinear reads 0, while DoublePower and IntLinear
    // read their base. The capped curves take base, cap and step in that order: IntMaxLinear comes
    // to 10 + 10 * 2 = 30 at level 3 and reads 25.
    const Case cases[] = {
        {"DoublePower with zero level", 0,
         [](Level* l) { return Make<DoublePowerIncrement>(l, 100.0, 1.5, true); }, {100, 150, 225}},
        {"DoublePower without zero level", 0,
         [](Level* l) { return Make<DoublePowerIncrement>(l, 100.0, 1.5, false); }, {100, 100, 150}},
        {"DoubleLinear without zero level", 0,
         [](Level* l) { return Make<DoubleLinearIncrement>(l, 2.0, 0.5, false); }, {0, 2, 2.5, 3}},
        {"DoubleLinear with zero level", 0,
         [](Level* l) { return Make<DoubleLinearIncrement>(l, 2.0, 0.5, true); }, {2, 2.5, 3}},
        {"DoubleLinear built at level 3", 3,
         [](Level* l) { return Make<DoubleLinearIncrement>(l, 2.0, 0.5, false); }, {3, 3.5}},
        {"IntLinear without zero level", 0,
         [](Level* l) { return Make<IntLinearIncrement>(l, 7, 3, false); }, {7, 7, 10, 13}},
        {"IntLinear with zero level", 0,
         [](Level* l) { return Make<IntLinearIncrement>(l, 7, 3, true); }, {7, 10, 13}},
        {"IntPower with zero level", 0,
         [](Level* l) { return Make<IntPowerIncrement>(l, 3, 2, true); }, {3, 6, 12}},
        {"IntMaxLinear", 1,
         [](Level* l) { return Make<IntMaxLinearIncrement>(l, 10, 25, 10, false); }, {10, 20, 25, 25}},
        {"DoubleMaxPower with zero level", 0,
         [](Level* l) { return Make<DoubleMaxPowerIncrement>(l, 100.0, 500.0, 2.0, true); }, {100, 200, 400, 500}},
        {"DoubleMaxPower with its base above the cap", 0,
         [](Level* l) { return Make<DoubleMaxPowerIncrement>(l, 100.0, 50.0, 2.0, false); }, {50, 50, 50}},
    };
    for (const Case& c : cases) {
        // A maximum of 100 lies far above these paths, so the level itself does not limit a
        // reading.
        Level level(c.startLevel, 100);
        AnyCurve curve = c.make(&level);
        EXPECT_EQ(curve.value(), c.readings[0]) << c.name;
        for (std::size_t i = 1; i < c.readings.size(); ++i) {
            level.Upgrade(1);
            // Exactly one raise per step, carrying the value that can be read afterwards.
            EXPECT_EQ(curve.TakeRaises(), (std::vector<double>{c.readings[i]})) << c.name << " at step " << i;
            EXPECT_EQ(curve.value(), c.readings[i]) << c.name << " at step " << i;
            EXPECT_EQ(curve.followed(), level.Value()) << c.name;
        }
    }
}

namespace {

// The order of the entries matters: the test of the return to zero pairs them by position with its
// expected numbers. The names matter too, as IntPower is singled out by its name further down.
const std::vector<CurveKind>& AllCurves() {
    static const std::vector<CurveKind> kinds = {
        {"IntLinear", [](Level* l) { return Make<IntLinearIncrement>(l, 10, 5, true); }},
        {"DoubleLinear", [](Level* l) { return Make<DoubleLinearIncrement>(l, 2.0, 0.5, false); }},
        {"DoublePower", [](Level* l) { return Make<DoublePowerIncrement>(l, 100.0, 1.5, true); }},
        {"IntPower", [](Level* l) { return Make<IntPowerIncrement>(l, 3, 2, true); }},
        {"IntMaxLinear", [](Level* l) { return Make<IntMaxLinearIncrement>(l, 10, 25, 10, false); }},
        {"DoubleMaxPower", [](Level* l) { return Make<DoubleMaxPowerIncrement>(l, 100.0, 500.0, 2.0, true); }},
    };
    return kinds;
}

}  // namespace

TEST(IncrementCurves, ReturnToZeroAndBackDerivesAsAfterConstruction) {
    struct Expected {
        double atZero, atOne, atThree;
    };
    // One row per curve, in the order of AllCurves. DoublePower gives 100 * 1.5^3 = 337.5 at level
    // 3; DoubleMaxPower would give 800 there and reads its cap of 500. DoubleLinear reads its base
    // 2 at level 0 here, having come down from level 2, whereas one built at level 0 reads 0.
    const Expected expected[] = {
        {10, 15, 25}, {2, 2, 3}, {100, 150, 337.5}, {3, 6, 24}, {10, 10, 25}, {100, 200, 500},
    };
    for (std::size_t i = 0; i < AllCurves().size(); ++i) {
        const CurveKind& kind = AllCurves()[i];
        Level level(2, 10);
        AnyCurve curve = kind.make(&level);

        level.Set(0);
        EXPECT_EQ(curve.TakeRaises(), (std::vector<double>{expected[i].atZero})) << kind.name;
        EXPECT_EQ(curve.followed(), 0) << kind.name;
        level.Set(1);
        EXPECT_EQ(curve.TakeRaises(), (std::vector<double>{expected[i].atOne})) << kind.name;
        EXPECT_EQ(curve.value(), expected[i].atOne) << kind.name;

        level.Set(0);
        curve.TakeRaises();
        // A jump over three levels has to give the same value as three single steps.
        level.Set(3);
        EXPECT_EQ(curve.value(), expected[i].atThree) << kind.name;
        EXPECT_EQ(curve.followed(), 3) << kind.name;
    }
}

// Compares level 2 reached from 0 with level 2 reached by way of 4. A capped curve needs its
// uncapped running value for this: IntMaxLinear reads 25 at level 4 but runs at 40, and two steps
// back give 40 - 20 = 20. Stepping back from 25 would give 5.
TEST(IncrementCurves, ALevelReadsTheSameWhicheverWayItWasReached) {
    for (const CurveKind& kind : AllCurves()) {
        Level up(0, 10);
        AnyCurve climbed = kind.make(&up);
        up.Set(2);

        Level down(0, 10);
        AnyCurve lowered = kind.make(&down);
        down.Set(4);
        down.Set(2);
        EXPECT_EQ(lowered.value(), climbed.value()) << kind.name;
        EXPECT_EQ(lowered.followed(), 2) << kind.name;
    }
}

TEST(IncrementCurves, RewritingTheSameLevelRaisesOnEveryCurveButIntPower) {
    for (const CurveKind& kind : AllCurves()) {
        for (int start : {0, 2}) {
            Level level(start, 10);
            AnyCurve curve = kind.make(&level);
            const double before = curve.value();
            level.Set(start);
            const std::vector<double> raises = curve.TakeRaises();
            // IntPower stays silent when the level has not moved; the other curves announce their
            // unchanged reading again.
            if (kind.name == "IntPower") {
                EXPECT_TRUE(raises.empty()) << kind.name << " at " << start;
            } else {
                EXPECT_EQ(raises, (std::vector<double>{before})) << kind.name << " at " << start;
            }
        }
    }
}

TEST(IncrementCurves, IntPowerAnnouncesEveryLevelItMovesTo) {
    Level level(1, 100);
    IntPowerIncrement curve(&level, 3, 2, false);
    EventRecorder rec;
    rec.Listen(curve.ValueChanged(), "ValueChanged");
    EXPECT_EQ(curve.Value(), 3);
    // Three levels in one write give one raise, with 3 * 2^3 = 24.
    level.Set(4);
    level.Set(1);  // downwards to level 1: no steps from the restart, yet the reading moved
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(24)", "ValueChanged(3)"}));

    Level fresh(0, 100);
    IntPowerIncrement zeroLevel(&fresh, 3, 2, true);
    EventRecorder first;
    first.Listen(zeroLevel.ValueChanged(), "ValueChanged");
    // With a zero level the step to level 1 already doubles the base: 3 * 2 = 6.
    fresh.Set(1);
    EXPECT_EQ(first.Take(), (Lines{"ValueChanged(6)"}));
}

TEST(IncrementCurves, ListenersAfterTheCurveSeeItsNewValueAlsoAfterAReturnToZero) {
    Level level(1, 10);
    DoublePowerIncrement price(&level, 100.0, 2.0, true);
    std::vector<double> seen;
    // Added after the curve, so the curve has recomputed by the time this handler reads it. That
    // depends on the curve keeping its place ahead of this handler: if it left the level at 0 and
    // joined again behind it, the next reading here would be the stale 100 and not 200.
    level.ValueChanged().Add([&](int) { seen.push_back(price.Value()); });
    level.Set(0);
    level.Set(1);
    level.Set(2);
    EXPECT_EQ(seen, (std::vector<double>{100, 200, 400}));
}

// GetValueForCount(n) starts from the base and takes n - 1 steps, whatever the current reading.
// GetSumValueForNextCount(n) adds up n values beginning with the current one. In the table a count
// of 0 gives 0 for both.
TEST(IncrementCurves, SumsDifferencesAndValuesForCounts) {
    struct Case {
        std::string name;
        std::function<double(int)> valueForCount, sum, difference;
        std::vector<std::vector<double>> checks;  // {count, value for count, sum, difference}
    };
    Level l1(1, 100), l2(2, 100), l3(3, 100), l1b(1, 100), l2b(2, 100), l1c(1, 100);
    IntLinearIncrement intLinear(&l1, 10, 5, true);            // reads 15
    DoubleLinearIncrement doubleLinear(&l2, 2.0, 0.5, false);  // reads 2.5
    DoublePowerIncrement doublePower(&l1b, 100.0, 2.0, true);  // reads 200
    IntPowerIncrement intPower(&l2b, 3, 2, false);             // reads 6
    IntMaxLinearIncrement intMax(&l3, 10, 25, 10, false);      // reads 25, runs at 30
    DoubleMaxPowerIncrement doubleMax(&l1c, 100.0, 150.0, 2.0, true);  // reads 150, runs at 200
    // Captures the curve by reference, which works because the curves are locals of the test
    // declared before the cases.
    const auto bind = [](auto& c) {
        return std::make_tuple(std::function<double(int)>([&c](int n) { return double(c.GetValueForCount(n)); }),
                               std::function<double(int)>([&c](int n) { return double(c.GetSumValueForNextCount(n)); }),
                               std::function<double(int)>(
                                   [&c](int n) { return double(c.GetDifferentValueForNextCount(n)); }));
    };
    std::vector<Case> cases;
    const auto add = [&](std::string name, auto& curve, std::vector<std::vector<double>> checks) {
        auto [v, s, d] = bind(curve);
        cases.push_back({std::move(name), v, s, d, std::move(checks)});
    };
    // From the reading of 15, three values sum to 15 + 20 + 25 = 60, and three steps of 5 make the
    // difference 15. The value for a count begins at the base: 10 + 5 * 2 = 20.
    add("IntLinear", intLinear, {{0, 0, 0, 0}, {1, 10, 15, 5}, {3, 20, 60, 15}});
    add("DoubleLinear", doubleLinear, {{0, 0, 0, 0}, {1, 2, 2.5, 0.5}, {3, 3, 9, 1.5}});
    // For a power curve the difference is the value for the count less the running value: 400 -
    // 200 = 200 for 3, but 100 - 200 = -100 for 1. The sum is 200 + 400 + 800 = 1400.
    add("DoublePower", doublePower, {{0, 0, 0, -200}, {1, 100, 200, -100}, {3, 400, 1400, 200}});
    // A single value is summed at the capped reading, 25, but longer sums run uncapped from 30: 30
    // + 40 = 70 and 30 + 40 + 50 + 60 = 180. The value for a count passes the cap as well, with 40
    // for a count of 4.
    add("IntMaxLinear", intMax, {{0, 0, 0, 0}, {1, 10, 25, 10}, {2, 20, 70, 20}, {4, 40, 180, 40}});
    // One value costs the capped 150, two cost 200 + 400 = 600. The difference is taken from the
    // running 200, so it reaches 0 at a count of 2.
    add("DoubleMaxPower", doubleMax, {{0, 0, 0, -200}, {1, 100, 150, -100}, {2, 200, 600, 0}, {3, 400, 1400, 200}});
    for (const Case& c : cases) {
        for (const auto& check : c.checks) {
            const int n = static_cast<int>(check[0]);
            EXPECT_DOUBLE_EQ(c.valueForCount(n), check[1]) << c.name << " value for " << n;
            EXPECT_DOUBLE_EQ(c.sum(n), check[2]) << c.name << " sum for " << n;
            EXPECT_DOUBLE_EQ(c.difference(n), check[3]) << c.name << " difference for " << n;
        }
    }

    // IntPower stays out of the table because its sum throws for a count of 1. Its other two
    // answers work as for DoublePower: 3 * 2^3 = 24, and 24 - 6 = 18.
    EXPECT_EQ(intPower.GetValueForCount(4), 24);
    EXPECT_EQ(intPower.GetDifferentValueForNextCount(4), 18);
    EXPECT_EQ(intPower.GetSumValueForNextCount(0), 0);
    EXPECT_THROW(intPower.GetSumValueForNextCount(1), std::logic_error);
    EXPECT_THROW(intPower.GetCountIterationForValue(100.0), std::logic_error);
}

TEST(IncrementCurves, IntCurvesWrapAroundInsteadOfOverflowing) {
    Level level(1, 100);
    IntLinearIncrement linear(&level, std::numeric_limits<int>::max(), 1, false);
    // (2^31 - 1) + 2^31 = 2^32 - 1, which is -1 in 32 bits.
    EXPECT_EQ(linear.GetSumValueForNextCount(2), -1);
    EXPECT_EQ(linear.GetSumValueForNextCount(3), std::numeric_limits<int>::min());  // 3 x 2^31 mod 2^32
    IntPowerIncrement power(&level, 1, 2, false);
    level.Set(33);
    EXPECT_EQ(power.Value(), 0);  // 2^32 wraps to 0
    // Level 33 lies 32 steps above the largest int: the first wraps to the minimum and 31 remain.
    EXPECT_EQ(linear.Value(), std::numeric_limits<int>::min() + 31);
    level.Set(100);
    EXPECT_EQ(power.GetValueForCount(33), 0);
}

// The first price is the curve's reading at the given level, and the answer is how many prices in
// a row the amount covers. The levels left under the maximum and a limit of 10000 hold it from
// above; from below it is at least 1, even when the amount is short of one price. With 99 at level
// 2, 10 + 15 + 20 + 25 = 70 leaves 29, less than the next 30, so the answer is 4.
TEST(IncrementCurves, LevelsAnAmountPaysFor) {
    struct Case {
        std::string name;
        int level, maxLevel;
        std::function<int(Level*, double)> count;
        double amount;
        int expected;
    };
    const auto intLinear = [](int b, int s) {
        // b and s are captured by value because the returned lambda outlives this call. Each query
        // builds its own curve, so the first price follows from the level of that case.
        return [b, s](Level* l, double m) { return IntLinearIncrement(l, b, s, false).GetCountIterationForValue(m); };
    };
    const auto doubleLinear = [](double b, double s) {
        return [b, s](Level* l, double m) {
            return DoubleLinearIncrement(l, b, s, false).GetCountIterationForValue(m);
        };
    };
    const auto power = [](double b, double s) {
        return [b, s](Level* l, double m) { return DoublePowerIncrement(l, b, s, false).GetCountIterationForValue(m); };
    };
    // With a step of 0 the price stays 1, so 1e9 would pay for far more than the limit of 10000;
    // at level 1 of 50 only 49 levels are left.
    const Case cases[] = {
        {"prices 10, 15, 20, 25, 30", 2, 100, intLinear(5, 5), 100, 5},
        {"99 leaves 29 after four prices", 2, 100, intLinear(5, 5), 99, 4},
        {"held by the two levels left", 2, 4, intLinear(5, 5), 99, 2},
        {"not even one price", 2, 100, intLinear(5, 5), 5, 1},
        {"a free increase stops at 10000", 1, 100000, doubleLinear(1.0, 0.0), 1e9, 10000},
        {"10000 held by the room left", 1, 50, doubleLinear(1.0, 0.0), 1e9, 49},
        {"log of 1000 to base 10 floors to 2", 1, 100, power(1.0, 10.0), 111, 2},
        {"100 + 200 + 400", 1, 100, power(100.0, 2.0), 700, 3},
        {"power not even one price", 1, 100, power(100.0, 2.0), 50, 1},
        {"power held by the room left", 1, 3, power(100.0, 2.0), 700, 2},
    };
    for (const Case& c : cases) {
        Level level(c.level, c.maxLevel);
        EXPECT_EQ(c.count(&level, c.amount), c.expected) << c.name;
    }
}

TEST(IncrementCurves, CappedCurvesCountFromTheirUncappedPrice) {
    Level three(3, 100);
    IntMaxLinearIncrement intMax(&three, 10, 25, 10, false);  // reads 25, runs at 30
    // Two prices from the running value cost 30 + 40 = 70, just over 69. Counting from the capped
    // 25 would let a second one fit, 25 + 35 = 60.
    EXPECT_EQ(intMax.GetCountIterationForValue(69), 1);
    Level one(1, 100);
    DoubleMaxPowerIncrement doubleMax(&one, 100.0, 150.0, 2.0, true);  // reads 150, runs at 200
    // Two prices from the running 200 cost 200 + 400 = 600. Counted from the capped 150 they would
    // cost exactly 450 and the answer would be 2.
    EXPECT_EQ(doubleMax.GetCountIterationForValue(450), 1);
}
