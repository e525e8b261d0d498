// Value groups, match rules, changeable values, condition groups and the preview queue.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EventRecorder.h"
#include "Kelbo/Common/Conditions/GroupConditions.h"
#include "Kelbo/Common/Openable.h"
#include "Kelbo/Common/Preview/PreviewOpenableQueue.h"
#include "Kelbo/Common/Values/Changeable/ChangeableDoubleValueGroup.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/Groups/DoubleValueGroup.h"
#include "Kelbo/Common/Values/Groups/IntValueGroup.h"
#include "Kelbo/Common/Values/Groups/LongValueGroup.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionDoubleMatchGroup.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/AdditionIntMatchGroup.h"
#include "Kelbo/Common/Values/Groups/MatchGroup/MultiplicationMatchGroup.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Common/Values/LongValue.h"
#include "Kelbo/Common/Values/VariableDoubleValue.h"

using namespace Kelbo::Common;
using namespace Kelbo::Common::Values;
using namespace Kelbo::Common::Values::Groups;
using namespace Kelbo::Common::Values::Groups::MatchGroup;
using Kelbo::Common::Values::Changeable::ChangeableDoubleValue;
using Kelbo::Common::Values::Changeable::ChangeableDoubleValueGroup;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Pins how composite values react to their parts: groups that combine members through a match
// rule, values whose base can be swapped, a condition that holds when all its members hold, and a
// queue that previews one item at a time. The tests change the parts, then read the composite and
// the events it raised. A value group recomputes on a member's change, on Recalculate, or when Add
// or Remove is passed true; until then an added member does not show in its value. Switchable and
// Item are small test implementations of the condition and preview interfaces.
TEST(DoubleValueGroup, ReadsZeroUntilFirstRecomputationAndEmptyRulesGiveTheirIdentity) {
    DoubleValueGroup sum(std::make_unique<AdditionDoubleMatchGroup>());
    DoubleValueGroup product(std::make_unique<MultiplicationMatchGroup>());
    EXPECT_EQ(sum.Value(), 0.0);
    EXPECT_EQ(product.Value(), 0.0);
    EventRecorder rec;
    rec.Listen(product.ValueChanged(), "Product");
    // A rule over no members gives 1 for a product and 0 for a sum, so the product moves away from
    // its initial 0 while the sum stays there.
    product.Recalculate();
    sum.Recalculate();
    EXPECT_EQ(product.Value(), 1.0);
    EXPECT_EQ(sum.Value(), 0.0);
    EXPECT_EQ(rec.Take(), (Lines{"Product(1)"}));
}

TEST(DoubleValueGroup, ProductOfCapacityAndPriceFollowsEitherMember) {
    DoubleValue capacity(3.0);
    IntValue price(4);
    DoubleValueGroup profit(std::make_unique<MultiplicationMatchGroup>());
    // The double group takes the int member as well. Only the second Add recomputes, 3 * 4 = 12,
    // which avoids a result from a half-filled group.
    profit.Add(&capacity, false).Add(&price, true);
    EXPECT_EQ(profit.Value(), 12.0);
    price.Set(5);
    EXPECT_EQ(profit.Value(), 15.0);
    capacity.Set(0.5);
    EXPECT_EQ(profit.Value(), 2.5);
}

TEST(DoubleValueGroup, MembersAddedWithoutRecalculationCountFromTheirFirstChange) {
    DoubleValue a(2.0), b(3.0);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    EventRecorder rec;
    rec.Listen(group.ValueChanged(), "ValueChanged");
    group.Add(&a, false).Add(&b, false);
    EXPECT_EQ(group.Value(), 0.0);
    EXPECT_TRUE(rec.Take().empty());

    b.Set(4.0);  // the member's own reading is ignored: the rule runs over all members
    // 2 + 4 = 6: a enters the sum here although it has not changed itself.
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(6)"}));
}

// Each Add makes its own entry and its own subscription. Setting a to 5 therefore runs two
// recomputations, both giving 5 + 5 = 10. Remove takes out one entry with one subscription, so 5
// is left and the next write raises a single event.
TEST(DoubleValueGroup, AMemberAddedTwiceCountsTwiceAndRecomputesTwice) {
    DoubleValue a(2.0);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    group.Add(&a, false).Add(&a, true);
    EXPECT_EQ(group.Value(), 4.0);
    EventRecorder rec;
    rec.Listen(group.ValueChanged(), "ValueChanged");
    a.Set(5.0);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(10)", "ValueChanged(10)"}));

    group.Remove(&a, true);
    EXPECT_EQ(group.Value(), 5.0);
    a.Set(1.0);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(5)", "ValueChanged(1)"}));
}

TEST(DoubleValueGroup, RemovedMemberNoLongerDrivesTheGroupAndAStrangerOnlyRecomputes) {
    DoubleValue a(2.0), b(3.0), stranger(100.0);
    DoubleValueGroup group(std::make_unique<AdditionDoubleMatchGroup>());
    group.Add(&a, false).Add(&b, true);
    // With false the old total of 5 stays until something else recomputes, though the group has
    // already stopped listening to a.
    group.Remove(&a, false);
    EXPECT_EQ(group.Value(), 5.0);
    EventRecorder rec;
    rec.Listen(group.ValueChanged(), "ValueChanged");
    a.Set(50.0);
    EXPECT_TRUE(rec.Take().empty());
    EXPECT_EQ(a.ValueChanged().Count(), 0u);

    // The stranger is not a member, so nothing is taken out, but true still recomputes, and the
    // total finally drops a's 2: only b's 3 is left.
    group.Remove(&stranger, true);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(3)"}));
    group.Remove(&stranger, false);
    EXPECT_TRUE(rec.Take().empty());
}

TEST(IntValueGroup, SumsAndOverflowKeepsThePreviousValue) {
    IntValue a(5), b(7);
    IntValueGroup group(std::make_unique<AdditionIntMatchGroup>());
    EventRecorder rec;
    rec.Listen(group.ValueChanged(), "ValueChanged");
    rec.Listen(group.Added(), "Added");
    group.Add(&a, false).Add(&b, true);
    EXPECT_EQ(group.Value(), 12);
    // Adding a member does not raise Added, although the recorder listens to it.
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(12)"}));

    // 5 plus the largest int does not fit. The exception passes from the rule through b's event to
    // the caller of b.Set, and the group has neither stored nor announced anything by then, so 12
    // remains.
    EXPECT_THROW(b.Set(std::numeric_limits<int>::max()), std::overflow_error);
    EXPECT_EQ(group.Value(), 12);
    EXPECT_TRUE(rec.Take().empty());

    b.Set(-5);
    EXPECT_EQ(group.Value(), 0);
}

TEST(IntValueGroup, AnIntermediateOverflowIsAnErrorEvenIfTheTotalFits) {
    IntValue big(std::numeric_limits<int>::max()), one(1), minusTwo(-2);
    IntValueGroup group(std::make_unique<AdditionIntMatchGroup>());
    group.Add(&big, false).Add(&one, false).Add(&minusTwo, false);
    // The sum fails at the second member, before -2 could bring the total back into range. The
    // order of the members therefore decides whether this rule throws.
    EXPECT_THROW(group.Recalculate(), std::overflow_error);
    EXPECT_EQ(group.Value(), 0);
}

TEST(IntValueGroup, InheritedWritesHoldUntilTheNextRecomputation) {
    IntValue a(2);
    IntValueGroup group(std::make_unique<AdditionIntMatchGroup>());
    group.Add(&a, true);
    // Set and Add with a plain number write the group's own value, 42, without touching the
    // members. The next member change replaces it with the rule's result, 3.
    group.Set(40);
    group.Add(2);
    EXPECT_EQ(group.Value(), 42);
    a.Set(3);
    EXPECT_EQ(group.Value(), 3);
}

namespace {

// The rule for the long group below: a plain sum that starts at 0, so an empty member list gives
// 0.
struct AdditionLongMatchGroup : IMatchGroup<std::int64_t> {
    std::int64_t Recalculate(const std::vector<IValue<std::int64_t>*>& values) override {
        std::int64_t sum = 0;
        for (auto* value : values) sum += value->Value();
        return sum;
    }
};

}  // namespace

TEST(LongValueGroup, RecomputesOnMemberChanges) {
    LongValue a(1), b(2);
    LongValueGroup group(std::make_unique<AdditionLongMatchGroup>());
    group.Add(&a, false).Add(&b, false);
    EXPECT_EQ(group.Value(), 0);
    // This change brings a in too: 2^40 + 1, a total that needs more than 32 bits.
    b.Set(std::int64_t{1} << 40);
    EXPECT_EQ(group.Value(), (std::int64_t{1} << 40) + 1);
}

// Changed passes the last reading and the new one, and comes after ValueChanged each time. On a
// swap the last reading comes from the old base, so going from 3 to second's 9 gives Changed(3,9).
// After that, writes to first no longer reach the value, which is why 100 appears nowhere.
TEST(ChangeableValues, SwappingTheBaseReportsOldLastAgainstNewValue) {
    DoubleValue first(2.0), second(9.0);
    ChangeableDoubleValue<DoubleValue> value(&first);
    EventRecorder rec;
    rec.Listen(value.ValueChanged(), "ValueChanged");
    rec.Listen(value.Changed, "Changed");
    first.Set(3.0);
    value.Set(&second);
    first.Set(100.0);
    second.Set(10.0);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(3)", "Changed(2,3)", "ValueChanged(9)", "Changed(3,9)",
                                 "ValueChanged(10)", "Changed(9,10)"}));
    EXPECT_EQ(value.Value(), 10.0);
}

TEST(ChangeableValues, VariableValueMirrorsWithoutRaisingOnConstruction) {
    DoubleValue base(4.0);
    VariableDoubleValue<DoubleValue> value(&base);
    EXPECT_EQ(value.Value(), 4.0);
    EventRecorder rec;
    rec.Listen(value.ValueChanged(), "ValueChanged");
    // Writing the same 4 again still raises: neither the base nor its mirror filters out unchanged
    // values.
    base.Set(4.0);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(4)"}));
}

// The totals are 2, then 2 + 3 = 5, then 5 + (7 - 2) = 10, and 10 - 7 = 3 after the removal. What
// Remove takes off is the member's current reading, not the 2 it had when it was added.
TEST(ChangeableValues, GroupKeepsARunningSum) {
    DoubleValue a(2.0), b(3.0);
    ChangeableDoubleValue<IValue<double>> first(&a), second(&b);
    ChangeableDoubleValueGroup group;
    EventRecorder rec;
    rec.Listen(group.ValueChanged(), "ValueChanged");
    group.Add(&first).Add(&second);
    EXPECT_EQ(group.Value(), 5.0);
    a.Set(7.0);
    EXPECT_EQ(group.Value(), 10.0);
    group.Remove(&first);
    EXPECT_EQ(group.Value(), 3.0);
    EXPECT_EQ(rec.Take(), (Lines{"ValueChanged(2)", "ValueChanged(5)", "ValueChanged(10)", "ValueChanged(3)"}));

    // The removed member is no longer followed, and a second Remove finds nothing to subtract, so
    // 3 stays and no event comes.
    a.Set(1.0);
    group.Remove(&first);
    EXPECT_EQ(group.Value(), 3.0);
    EXPECT_TRUE(rec.Take().empty());
}

namespace {

class Switchable : public ICondition {
public:
    explicit Switchable(bool correct) : _correct(correct) {}
    Engine::Event<bool>& CorrectChanged() override { return _changed; }
    bool IsCorrect() const override { return _correct; }
    void SetActive(bool) override {}
    // Stores before raising, because the group asks IsCorrect() from inside the event. It raises
    // even when the value is unchanged, which the test of member changes uses to trigger an
    // evaluation.
    void Set(bool correct) {
        _correct = correct;
        _changed.Raise(correct);
    }

private:
    Engine::Event<bool> _changed;
    bool _correct;
};

}  // namespace

// A group without members counts as correct, but only Check finds that out; before it the group
// reads false. The second Check gets the same answer and raises nothing.
TEST(GroupConditions, EmptyGroupBecomesCorrectOnceOnCheck) {
    Conditions::GroupConditions group;
    EventRecorder rec;
    rec.Listen(group.CorrectChanged(), "CorrectChanged");
    EXPECT_FALSE(group.IsCorrect());
    group.Check().Check();
    EXPECT_TRUE(group.IsCorrect());
    EXPECT_EQ(rec.Take(), (Lines{"CorrectChanged(true)"}));
}

TEST(GroupConditions, AddDoesNotEvaluateButAnyMemberChangeDoes) {
    Switchable a(true), b(true);
    Conditions::GroupConditions group;
    EventRecorder rec;
    rec.Listen(group.CorrectChanged(), "CorrectChanged");
    group.Add(&a).Add(&b);
    EXPECT_FALSE(group.IsCorrect());

    a.Set(true);  // whatever the member carries, the group asks every member
    b.Set(false);
    b.Set(false);
    a.Set(false);
    b.Set(true);
    a.Set(true);
    // The first write finds both members true, the second makes b false, and the answer stays
    // false until b and then a are true again. Only three of the six writes move the answer, hence
    // three events.
    EXPECT_EQ(rec.Take(), (Lines{"CorrectChanged(true)", "CorrectChanged(false)", "CorrectChanged(true)"}));
    group.SetActive(false);
    EXPECT_TRUE(group.IsCorrect());
}

namespace {

class Item : public Preview::IPreviewOpenable, public Openable {
public:
    Item(std::string name, std::vector<std::string>* previews) : _name(std::move(name)), _previews(previews) {}
    // An item is both the preview and the thing that opens, so the queue can watch the same object
    // it previews.
    IOpenable<>* Openable() override { return this; }
    // The items of a test write to one list, so it shows the order across items. The list must
    // outlive them.
    void Preview() override { _previews->push_back(_name); }
    void Open() { SetIsOpen(true); }

private:
    std::string _name;
    std::vector<std::string>* _previews;
};

}  // namespace

TEST(PreviewOpenableQueue, PreviewsOneAtATimeAndSkipsItemsOpenedMeanwhile) {
    std::vector<std::string> previews;
    Item a("a", &previews), b("b", &previews), c("c", &previews), d("d", &previews);
    Preview::PreviewOpenableQueue queue;
    // Nothing is on show yet, so a is previewed inside this call; the next three wait for it to
    // open.
    queue.Add(&a);
    queue.Add(&b);
    queue.Add(&c);
    queue.Add(&d);
    EXPECT_EQ(previews, (std::vector<std::string>{"a"}));

    b.Open();  // waits behind a, so it is dropped without a preview
    EXPECT_EQ(previews, (std::vector<std::string>{"a"}));
    a.Open();
    EXPECT_EQ(previews, (std::vector<std::string>{"a", "c"}));
    // Once a has opened, the queue lets go of its event, so a later change of a cannot move the
    // queue on.
    EXPECT_EQ(a.OpenChanged().Count(), 0u);
    c.Open();
    EXPECT_EQ(previews, (std::vector<std::string>{"a", "c", "d"}));
    d.Open();

    // The queue is empty again: a new item is previewed at once, an open one never.
    Item e("e", &previews), f("f", &previews);
    // f is open before it is added, so it gets no preview and does not hold up e.
    f.Open();
    queue.Add(&f);
    queue.Add(&e);
    EXPECT_EQ(previews, (std::vector<std::string>{"a", "c", "d", "e"}));
}
