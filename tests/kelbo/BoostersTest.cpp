// Boosters, booster groups, boosted values and the booster currency.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Kelbo/Boosters/AdditionalBooster.h"
#include "Kelbo/Boosters/BoosterValue.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "Kelbo/Boosters/Groups/MixedBoosterGroup.h"
#include "Kelbo/Boosters/Groups/MultiplyBoosterGroup.h"
#include "Kelbo/Boosters/IncrementalBooster.h"
#include "Kelbo/Boosters/IntVariableBoosterValue.h"
#include "Kelbo/Boosters/ReverseBooster.h"
#include "Kelbo/Boosters/VariableBoosterValue.h"
#include "Kelbo/Common/Increments/IIncrement.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/IntValue.h"

namespace {

using Kelbo::Boosters::AdditionalBooster;
using Kelbo::Boosters::BoosterValue;
using Kelbo::Boosters::IncrementalBooster;
using Kelbo::Boosters::IntVariableBoosterValue;
using Kelbo::Boosters::ReverseBooster;
using Kelbo::Boosters::VariableBoosterValue;
using Kelbo::Boosters::Common::Booster;
using Kelbo::Boosters::Currency::BoosterDoubleCurrency;
using Kelbo::Boosters::Groups::FoldingBoosterGroup;
using Kelbo::Boosters::Groups::MixedBoosterGroup;
using Kelbo::Boosters::Groups::MultiplyBoosterGroup;
using Kelbo::Common::Values::DoubleValue;
using Kelbo::Common::Values::IntValue;

// Collects what an event carries, for as long as it is in scope.
template <class T>
struct Recorder {
    // Declared before the connection so that it exists when the handler is attached and is
    // destroyed only after the connection has let go.
    std::vector<T> seen;
    Engine::ScopedConnection<T> connection;
    // The handler captures this, so a connected Recorder must stay at its address and not be
    // copied or moved.
    explicit Recorder(Engine::Sink<T>& event) : connection(event, [this](T v) { seen.push_back(v); }) {}
};

// A curve whose value the test sets.
class FakeCurve : public Kelbo::Common::Increments::IIncrement<double> {
public:
    explicit FakeCurve(double value) : _value(value) {}
    Engine::Event<double>& ValueChanged() override { return _valueChanged; }
    double Value() const override { return _value; }
    // The level and count queries return fixed zeros and do not follow Set; the booster tests use
    // just the value and its event.
    int Level() const override { return 0; }
    double GetValueForCount(int) override { return 0; }
    double GetSumValueForNextCount(int) override { return 0; }
    double GetDifferentValueForNextCount(int) override { return 0; }
    int GetCountIterationForValue(double) override { return 0; }
    // Stores before raising, so a listener that reads Value() in its handler sees the new number.
    // An equal value is raised as well.
    void Set(double value) {
        _value = value;
        _valueChanged.Raise(value);
    }

private:
    Engine::Event<double> _valueChanged;
    double _value;
};

TEST(BoosterGroupTest, FoldingGroupSumsItsActiveMembers) {
    Booster quarter(0.25, true);
    // The flag decides what the sum starts from: with true it is 1 + 0.25 = 1.25, with false 0 +
    // 0.25 = 0.25. An empty group therefore gives 1 or 0.
    FoldingBoosterGroup withBase(true);
    EXPECT_DOUBLE_EQ(withBase.Value(), 1.0);
    withBase.Add(&quarter);
    EXPECT_DOUBLE_EQ(withBase.Value(), 1.25);

    FoldingBoosterGroup withoutBase(false);
    EXPECT_DOUBLE_EQ(withoutBase.Value(), 0.0);
    withoutBase.Add(&quarter);
    EXPECT_DOUBLE_EQ(withoutBase.Value(), 0.25);

    // One booster sits in both groups, and a single switch takes its 0.25 out of each of them at
    // once.
    quarter.SetActive(false);
    EXPECT_DOUBLE_EQ(withBase.Value(), 1.0);
    EXPECT_DOUBLE_EQ(withoutBase.Value(), 0.0);

    // Starts inactive, and the group built over it switches it on. Its value of 0 then serves as
    // the base of the sum.
    Booster givenBase(0, false);
    FoldingBoosterGroup overGiven(&givenBase);
    EXPECT_TRUE(givenBase.IsActive());
    EXPECT_DOUBLE_EQ(overGiven.Value(), 0.0);
}

TEST(BoosterGroupTest, FoldingAddWithoutRecalculateWaits) {
    FoldingBoosterGroup group(true);
    Recorder<double> values(group.ValueChanged());
    Booster half(0.5, true);
    // With false the member is registered but the value stays at 1.0 and no event is raised. This
    // allows several members to be added before one Recalculate.
    group.Add(&half, false);
    EXPECT_DOUBLE_EQ(group.Value(), 1.0);
    EXPECT_TRUE(values.seen.empty());
    group.Recalculate();
    EXPECT_DOUBLE_EQ(group.Value(), 1.5);
    // Once in, the member's changes recompute as any member's do.
    half.SetActive(false);
    EXPECT_EQ(values.seen, (std::vector<double>{1.5, 1.0}));
}

TEST(BoosterGroupTest, MultiplyGroupAndMembership) {
    MultiplyBoosterGroup group;
    EXPECT_DOUBLE_EQ(group.Value(), 1.0);
    // An inactive member counts as a factor of 1: the group gives 2 with both added, and 2 * 3 = 6
    // once the second is switched on.
    Booster two(2, true), three(3, false);
    group.Add(&two);
    group.Add(&three);
    EXPECT_DOUBLE_EQ(group.Value(), 2.0);
    three.SetActive(true);
    EXPECT_DOUBLE_EQ(group.Value(), 6.0);
    group.Remove(&two);
    EXPECT_DOUBLE_EQ(group.Value(), 3.0);
    // A group listens to two events of each member, and Remove has to drop both, or the former
    // member would go on triggering it.
    EXPECT_EQ(two.ValueChanged().Count(), 0u);
    EXPECT_EQ(two.ActiveChanged().Count(), 0u);

    Recorder<double> values(group.ValueChanged());
    // No longer a member, so nothing is recomputed and no event goes out.
    group.Remove(&two);
    EXPECT_TRUE(values.seen.empty());

    // Duplicates are kept and each counts: 3 * 2 * 2 = 12. Remove takes out one occurrence,
    // leaving 3 * 2 = 6.
    group.Add(&two);
    group.Add(&two);
    EXPECT_DOUBLE_EQ(group.Value(), 12.0);
    group.Remove(&two);
    EXPECT_DOUBLE_EQ(group.Value(), 6.0);
    // The remaining occurrence still listens.
    two.SetActive(false);
    EXPECT_DOUBLE_EQ(group.Value(), 3.0);
}

TEST(BoosterGroupTest, RedundantSwitchStillRecomputes) {
    Booster half(0.5, true);
    FoldingBoosterGroup group(true);
    group.Add(&half);
    Recorder<bool> active(half.ActiveChanged());
    Recorder<double> values(group.ValueChanged());
    // Already active, yet the booster raises its event again and the group recomputes and reports
    // the same 1.5. Listeners must cope with repeated values.
    half.SetActive(true);
    EXPECT_EQ(active.seen, (std::vector<bool>{true}));
    EXPECT_EQ(values.seen, (std::vector<double>{1.5}));

    // A group's own flag leaves its value alone and only matters to a group holding it.
    MultiplyBoosterGroup outer;
    outer.Add(&group);
    EXPECT_DOUBLE_EQ(outer.Value(), 1.5);
    Recorder<bool> groupActive(group.ActiveChanged());
    // The inactive group still computes 1.5 for itself, while the outer group skips it and falls
    // back to 1. Each call raises the event, the repeated one too.
    group.SetActive(false);
    group.SetActive(false);
    EXPECT_EQ(groupActive.seen, (std::vector<bool>{false, false}));
    EXPECT_DOUBLE_EQ(group.Value(), 1.5);
    EXPECT_DOUBLE_EQ(outer.Value(), 1.0);
}

// The value is the folding group times the multiplying group. Both begin at 1, so 1 + 0.5 gives
// 1.5, and the factor 2 makes it 3.
TEST(BoosterGroupTest, MixedGroupMultipliesItsTwoGroups) {
    MixedBoosterGroup mixed;
    EXPECT_DOUBLE_EQ(mixed.Value(), 1.0);
    Booster half(0.5, true), two(2, true);
    mixed.FoldingBoosterGroup->Add(&half);
    EXPECT_DOUBLE_EQ(mixed.Value(), 1.5);
    mixed.MultiplyBoosterGroup->Add(&two);
    EXPECT_DOUBLE_EQ(mixed.Value(), 3.0);

    Recorder<bool> active(mixed.ActiveChanged());
    Recorder<double> values(mixed.ValueChanged());
    // Neither call has any effect: a mixed group stays active, its value comes only from its two
    // groups, and no event is raised.
    mixed.SetActive(false);
    mixed.SetValue(7);
    EXPECT_TRUE(mixed.IsActive());
    EXPECT_DOUBLE_EQ(mixed.Value(), 3.0);
    EXPECT_TRUE(active.seen.empty());
    EXPECT_TRUE(values.seen.empty());

    FoldingBoosterGroup folding(false);
    MultiplyBoosterGroup multiply;
    Booster four(4, true), ten(10, true);
    folding.Add(&four);
    multiply.Add(&ten);
    // Built over groups the test owns. The folding one has no base of 1, so the value is 4 * 10 =
    // 40, and switching off its only member makes the sum, and with it the product, 0.
    MixedBoosterGroup overGiven(&folding, &multiply);
    EXPECT_DOUBLE_EQ(overGiven.Value(), 40.0);
    four.SetActive(false);
    EXPECT_DOUBLE_EQ(overGiven.Value(), 0.0);
}

TEST(VariableBoosterValueTest, FollowsBaseAndGroup) {
    DoubleValue base(10);
    MixedBoosterGroup mixed;
    {
        VariableBoosterValue<DoubleValue, MixedBoosterGroup> boosted(&base, &mixed);
        EXPECT_DOUBLE_EQ(boosted.Value(), 10.0);
        Recorder<double> values(boosted.ValueChanged());
        // Either source triggers a recompute: 12 * 1 = 12, then 12 * 1.5 = 18 with the booster,
        // then 12 again without it. Each step raises one event.
        base.Set(12);
        EXPECT_DOUBLE_EQ(boosted.Value(), 12.0);
        Booster half(0.5, true);
        mixed.FoldingBoosterGroup->Add(&half);
        EXPECT_DOUBLE_EQ(boosted.Value(), 18.0);
        // The group outlives this scope and the booster does not, so the booster has to leave the
        // group before the scope closes.
        mixed.FoldingBoosterGroup->Remove(&half);
        EXPECT_EQ(values.seen, (std::vector<double>{12.0, 18.0, 12.0}));

        Recorder<bool> active(boosted.ActiveChanged());
        // Unlike a plain Booster, a boosted value raises ActiveChanged only when the flag really
        // changes, so three calls give a single event.
        boosted.SetActive(true);
        EXPECT_TRUE(active.seen.empty());
        boosted.SetActive(false);
        boosted.SetActive(false);
        EXPECT_EQ(active.seen, (std::vector<bool>{false}));
    }
    // Gone from both sources: later changes reach nothing.
    EXPECT_EQ(base.ValueChanged().Count(), 0u);
    EXPECT_EQ(mixed.ValueChanged().Count(), 0u);
    base.Set(3);
}

TEST(VariableBoosterValueTest, ChangeRunsThroughTheWholeChainAtOnce) {
    // A mirrored value inside a folding group, inside a mixed group, boosting a base.
    DoubleValue bonus(0.5), base(10);
    BoosterValue bonusBooster(&bonus, true);
    MixedBoosterGroup mixed;
    mixed.FoldingBoosterGroup->Add(&bonusBooster);
    VariableBoosterValue<DoubleValue, MixedBoosterGroup> boosted(&base, &mixed);
    EXPECT_DOUBLE_EQ(boosted.Value(), 15.0);
    // The new bonus passes through the mirror, the folding group and the mixed group within this
    // call: (1 + 1) * 10 = 20. Before it, the result was (1 + 0.5) * 10 = 15.
    bonus.Set(1.0);
    EXPECT_DOUBLE_EQ(boosted.Value(), 20.0);
    bonusBooster.SetActive(false);
    EXPECT_DOUBLE_EQ(boosted.Value(), 10.0);

    // A boosted value can itself be a member.
    FoldingBoosterGroup sum(false);
    // The group starts from 0 here, so its sum is the boosted value alone: 7 * 1 = 7, because the
    // bonus is switched off.
    sum.Add(&boosted);
    base.Set(7);
    EXPECT_DOUBLE_EQ(sum.Value(), 7.0);
}

TEST(BoosterValueTest, MirrorsItsSourceAndLetsGoWhenDestroyed) {
    DoubleValue source(2.5);
    FakeCurve curve(0.2);
    {
        BoosterValue mirrored(&source, true);
        IncrementalBooster incremental(&curve, false);
        EXPECT_TRUE(mirrored.IsActive());
        EXPECT_DOUBLE_EQ(mirrored.Value(), 2.5);
        EXPECT_FALSE(incremental.IsActive());
        EXPECT_DOUBLE_EQ(incremental.Value(), 0.2);

        Recorder<double> values(mirrored.ValueChanged());
        source.Set(4);
        // Setting the same number again is passed on as a second event; the mirror does not filter
        // equal values.
        source.Set(4);
        curve.Set(0.3);
        EXPECT_EQ(values.seen, (std::vector<double>{4.0, 4.0}));
        // The booster is inactive but keeps following its curve, so its value is current whenever
        // it is switched on.
        EXPECT_DOUBLE_EQ(incremental.Value(), 0.3);
    }
    EXPECT_EQ(source.ValueChanged().Count(), 0u);
    EXPECT_EQ(curve.ValueChanged().Count(), 0u);
}

TEST(BoosterValueTest, AdditionalAndReverse) {
    DoubleValue original(2);
    // The value is the fixed addition plus the source: 0.5 + 2 = 2.5, and 3.5 once the source is
    // 3.
    AdditionalBooster additional(0.5, &original);
    EXPECT_TRUE(additional.IsActive());
    EXPECT_DOUBLE_EQ(additional.Value(), 2.5);
    original.Set(3);
    EXPECT_DOUBLE_EQ(additional.Value(), 3.5);
    Recorder<bool> active(additional.ActiveChanged());
    additional.SetActive(true);
    additional.SetActive(false);
    EXPECT_EQ(active.seen, (std::vector<bool>{false}));

    struct Case {
        double original;
        double reversed;
    };
    // The result is 1 minus the source, but never below 0.0001: 1 - 0.3 = 0.7, while 1.5 would
    // give -0.5 and is raised to 0.0001. There is no upper limit, so -0.5 gives 1.5.
    const Case cases[] = {{0.3, 0.7}, {0.0, 1.0}, {1.0, 0.0001}, {1.5, 0.0001}, {-0.5, 1.5}};
    DoubleValue factor(0);
    ReverseBooster reverse(&factor);
    for (const Case& c : cases) {
        factor.Set(c.original);
        EXPECT_DOUBLE_EQ(reverse.Value(), c.reversed) << "over " << c.original;
        // The same rule is checked on the other path as well: the value computed on construction,
        // besides the one computed on a source change.
        DoubleValue fresh(c.original);
        EXPECT_DOUBLE_EQ(ReverseBooster(&fresh).Value(), c.reversed) << "built over " << c.original;
    }
}

TEST(IntVariableBoosterValueTest, IntProductsWrap) {
    IntValue base(6), factor(7);
    IntVariableBoosterValue<IntValue, IntValue> boosted(&base, &factor);
    EXPECT_EQ(boosted.Value(), 42);
    base.Set(10);
    EXPECT_EQ(boosted.Value(), 70);
    factor.Set(-3);
    EXPECT_EQ(boosted.Value(), -30);
    base.Set(65536);
    // 65536 * 65537 is 4295032768, which is beyond the range of a 32-bit int.
    factor.Set(65537);
    EXPECT_EQ(boosted.Value(), 65536);  // 2^32 + 2^16 wraps to 2^16
}

TEST(BoosterDoubleCurrencyTest, AddsWithOrWithoutTheMultiplier) {
    BoosterDoubleCurrency reputation(0);
    Booster half(0.5, true);
    reputation.BoosterGroup.Add(&half);
    ASSERT_DOUBLE_EQ(reputation.BoosterGroup.Value(), 1.5);

    Recorder<double> added(reputation.Added());
    // With true the amount is multiplied by the group first: 10 * 1.5 = 15. With false, or with
    // the argument left out, exactly 10 is added.
    reputation.Add(10, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), 15.0);
    reputation.Add(10, false);
    EXPECT_DOUBLE_EQ(reputation.Value(), 25.0);
    reputation.Add(10);
    EXPECT_DOUBLE_EQ(reputation.Value(), 35.0);
    // The event carries the amount that was credited, after the multiplier, and not the new
    // balance.
    EXPECT_EQ(added.seen, (std::vector<double>{15.0, 10.0, 10.0}));

    Booster minusThree(-3, true);
    // Brings the group to 1 + 0.5 - 3 = -1.5, so adding 10 with the multiplier would mean -15.
    reputation.BoosterGroup.Add(&minusThree);
    try {
        reputation.Add(10, true);
        FAIL() << "a negative boosted amount must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value cannot be less than zero");
    }
    // The exception comes before anything is stored or raised: the balance is still 35 and there
    // is no fourth event.
    EXPECT_DOUBLE_EQ(reputation.Value(), 35.0);
    EXPECT_EQ(added.seen.size(), 3u);
}

}  // namespace
