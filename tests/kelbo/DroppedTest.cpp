// Weighted drop table and random free-point picking.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Kelbo/Common/Dropped/DroppedItem.h"
#include "Kelbo/Common/Dropped/DroppedItems.h"
#include "Kelbo/Common/Occupied/Occupied.h"
#include "Kelbo/Common/Occupied/OccupiedGroupArray.h"
#include "engine/System/Random.h"

namespace {

using Kelbo::Common::Dropped::DroppedItem;
using Kelbo::Common::Dropped::DroppedItems;
using Kelbo::Common::Occupied::OccupiedGroupArray;

// Hands out scripted integers and records the bounds of every integer draw.
class RecordingRandom : public Engine::IRandom {
public:
    // Used up from the front, one value for each integer draw.
    std::deque<int> ints;
    std::vector<std::pair<int, int>> bounds;

    // The scripted value is returned without a check against the bounds. With an empty script the
    // answer is the lower bound, so a draw made just to see its bounds needs no preparation.
    int Range(int a, int b) override {
        bounds.emplace_back(a, b);
        if (ints.empty()) return a;
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    float Range(float a, float) override { return a; }
};

class DroppedItemsTest : public ::testing::Test {
protected:
    // The fixture keeps its own pointer to the generator it installs, so a test can queue values
    // and read bounds on the object the code draws from.
    void SetUp() override {
        random = std::make_shared<RecordingRandom>();
        Engine::Random::SetCurrent(random);
    }
    // Sets the current generator back to null, so that this one does not serve later tests.
    void TearDown() override { Engine::Random::SetCurrent(nullptr); }

    // The caller owns the entry and the table receives a reference, so the entry has to stay alive
    // while it is in the table. The weight is set before any table listens.
    std::unique_ptr<DroppedItem<std::string>> Entry(const std::string& name, int weight) {
        auto entry = std::make_unique<DroppedItem<std::string>>(name);
        entry->SetWeight(weight);
        return entry;
    }

    // Draws with r and returns the item.
    std::optional<std::string> DrawWith(const DroppedItems<std::string>& table, int r) {
        // Goes to the back of the queue, so r is the next draw only if no earlier value is left
        // over.
        random->ints.push_back(r);
        return table.GetRandom();
    }

    // The upper bound of a draw, which is the table's total.
    int Total(const DroppedItems<std::string>& table) {
        // Clearing first lets the size check prove that GetRandom makes exactly one draw, from 0
        // up to the total.
        random->bounds.clear();
        (void)table.GetRandom();
        EXPECT_EQ(random->bounds.size(), 1u);
        EXPECT_EQ(random->bounds.front().first, 0);
        return random->bounds.front().second;
    }

    // Index k and StartWeight = the weights before it, for every entry; the total is the sum of all weights.
    void ExpectConsistent(const DroppedItems<std::string>& table, const std::vector<std::string>& items,
                          const std::vector<int>& startWeights, int total) {
        std::vector<std::string> seenItems;
        std::vector<int> seenStarts;
        int k = 0;
        int running = 0;
        // Rebuilds the starts from the weights alone. Weights 1, 0, 3 give starts 0, 1, 1 and a
        // total of 4; an entry owns the draws from its start up to, but not including, start +
        // weight.
        for (const DroppedItem<std::string>* entry : table) {
            EXPECT_EQ(entry->Index(), k++);
            EXPECT_EQ(entry->StartWeight(), running);
            running += entry->Weight();
            seenItems.push_back(entry->Item());
            seenStarts.push_back(entry->StartWeight());
        }
        EXPECT_EQ(table.Count(), static_cast<int>(items.size()));
        EXPECT_EQ(seenItems, items);
        EXPECT_EQ(seenStarts, startWeights);
        EXPECT_EQ(Total(table), total);
        EXPECT_EQ(running, total);
    }

    std::shared_ptr<RecordingRandom> random;
};

TEST_F(DroppedItemsTest, DrawsByWeightAndFollowsWeightChangesAndRemovals) {
    auto a = Entry("a", 1), b = Entry("b", 0), c = Entry("c", 3);
    DroppedItems<std::string> table;
    table.Add(*a);
    table.Add(*b);
    table.Add(*c);
    ExpectConsistent(table, {"a", "b", "c"}, {0, 1, 1}, 4);

    // a owns 0 and c owns 1 to 3. b has weight 0 and shares the start 1 with c, but its range is
    // empty, so a draw of 1 has to pass over it.
    const std::pair<int, const char*> draws[] = {{0, "a"}, {1, "c"}, {2, "c"}, {3, "c"}};
    for (const auto& [r, item] : draws) EXPECT_EQ(DrawWith(table, r), item) << "r = " << r;

    // Raising a from 1 to 5 moves the later starts by 4 and the total from 4 to 8. Draw 4 is now
    // the last of a, and 5 the first of c.
    a->SetWeight(5);
    ExpectConsistent(table, {"a", "b", "c"}, {0, 5, 5}, 8);
    EXPECT_EQ(DrawWith(table, 4), "a");
    EXPECT_EQ(DrawWith(table, 5), "c");

    // b weighs 0, so starts and total stay as they are, but c moves from index 2 to 1.
    b->Remove();
    ExpectConsistent(table, {"a", "c"}, {0, 5}, 8);
    EXPECT_FALSE(b->WeightChanged.HasReceiver(&table));

    // A removed entry no longer moves the table.
    b->SetWeight(100);
    ExpectConsistent(table, {"a", "c"}, {0, 5}, 8);
}

TEST_F(DroppedItemsTest, RemovingTheFirstOrTheLastEntryKeepsRangesInStep) {
    auto a = Entry("a", 2), b = Entry("b", 3), c = Entry("c", 4), d = Entry("d", 5);
    DroppedItems<std::string> table;
    for (auto* e : {a.get(), b.get(), c.get(), d.get()}) table.Add(*e);

    // The starts were 0, 2, 5, 9. Without a's weight of 2 they become 0, 3, 7, and the total drops
    // from 14 to 12.
    a->Remove();
    ExpectConsistent(table, {"b", "c", "d"}, {0, 3, 7}, 12);
    d->Remove();
    ExpectConsistent(table, {"b", "c"}, {0, 3}, 7);
    // c is now the last entry, so its new weight moves no start, just the total: 3 + 10 = 13.
    c->SetWeight(10);
    ExpectConsistent(table, {"b", "c"}, {0, 3}, 13);
}

TEST_F(DroppedItemsTest, RemovalFindsTheEntryWhenItsIndexWasChangedOutside) {
    auto a = Entry("a", 1), b = Entry("b", 2), c = Entry("c", 3);
    DroppedItems<std::string> table;
    for (auto* e : {a.get(), b.get(), c.get()}) table.Add(*e);
    // 7 lies beyond the three entries, so the stored index cannot be used to find b.
    b->SetIndex(7);
    b->Remove();
    ExpectConsistent(table, {"a", "c"}, {0, 1}, 4);
    // 0 is a valid index but belongs to a. Removal has to take c itself and not whatever sits at
    // that position.
    c->SetIndex(0);
    c->Remove();
    ExpectConsistent(table, {"a"}, {0}, 1);
}

TEST_F(DroppedItemsTest, RemovingTheOnlyEntryClearsTheTable) {
    auto a = Entry("a", 7);
    DroppedItems<std::string> table;
    int cleared = 0;
    // Cleared is raised after the entry is gone, so the handler already sees a count of 0.
    table.Cleared.Add([&](DroppedItems<std::string>& t) {
        EXPECT_EQ(&t, &table);
        EXPECT_EQ(t.Count(), 0);
        ++cleared;
    });
    table.Add(*a);
    a->Remove();
    EXPECT_EQ(cleared, 1);
    EXPECT_EQ(DrawWith(table, 0), std::nullopt);
    // Even an empty table makes one draw, with the bounds 0 and 0.
    EXPECT_EQ(Total(table), 0);
}

// With no weight at all, no range can hold the draw, and the last entry is the answer. An empty
// table gives nullopt instead.
TEST_F(DroppedItemsTest, ZeroTotalDrawsTheLastEntry) {
    auto a = Entry("a", 0), b = Entry("b", 0);
    DroppedItems<std::string> table;
    table.Add(*a);
    table.Add(*b);
    EXPECT_EQ(Total(table), 0);
    EXPECT_EQ(DrawWith(table, 0), "b");
}

TEST_F(DroppedItemsTest, EntryRemovingItselfFromItsOwnWeightChange) {
    // As an entry does once nothing is left to drop: on reaching weight 0 it leaves the table.
    auto a = Entry("a", 2), b = Entry("b", 3), c = Entry("c", 4);
    DroppedItems<std::string> table;
    for (auto* e : {a.get(), b.get(), c.get()}) table.Add(*e);
    // Added after the table's own listener, so the table has already taken in the weight 0 when
    // the entry leaves. The removal then changes the WeightChanged list while that event is still
    // being raised.
    b->WeightChanged.Add([](DroppedItem<std::string>& e) {
        if (e.Weight() == 0) e.Remove();
    });
    b->SetWeight(0);
    ExpectConsistent(table, {"a", "c"}, {0, 2}, 6);
}

TEST_F(DroppedItemsTest, TableGoneBeforeItsEntriesLeavesNoListener) {
    auto a = Entry("a", 1);
    {
        DroppedItems<std::string> table;
        table.Add(*a);
        // Add subscribes the table once to the entry's weight event. The table has to unsubscribe
        // when it is destroyed, or the SetWeight and Remove below would call into a dead object.
        EXPECT_EQ(a->WeightChanged.Count(), 1u);
    }
    EXPECT_EQ(a->WeightChanged.Count(), 0u);
    EXPECT_EQ(a->Removed.Count(), 0u);
    a->SetWeight(3);
    a->Remove();
}

TEST_F(DroppedItemsTest, WeightChangedCarriesTheEntryOnEverySet) {
    auto a = Entry("a", 1);
    std::vector<int> weights;
    a->WeightChanged.Add([&](DroppedItem<std::string>& e) {
        EXPECT_EQ(&e, a.get());
        weights.push_back(e.Weight());
    });
    // The same weight as before still raises the event.
    a->SetWeight(1);
    a->SetWeight(4);
    EXPECT_EQ(weights, (std::vector<int>{1, 4}));
}

class Seat : public Kelbo::Common::Occupied::Occupied {
public:
    // The order is open, then busy, so Seat(true, false) is a free point.
    Seat(bool open, bool busy) {
        SetIsOpen(open);
        SetIsBusy(busy);
    }
};

class OccupiedGroupArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        random = std::make_shared<RecordingRandom>();
        Engine::Random::SetCurrent(random);
    }
    void TearDown() override { Engine::Random::SetCurrent(nullptr); }

    std::shared_ptr<RecordingRandom> random;
};

TEST_F(OccupiedGroupArrayTest, RandomFreePointSearchesRoundFromARandomStart) {
    // Seat 0 busy, seat 1 free but closed, seat 2 free, seat 3 busy.
    Seat s0(true, true), s1(false, false), s2(true, false), s3(true, true);
    const OccupiedGroupArray<Seat> seats({&s0, &s1, &s2, &s3});
    // Start 0 passes the busy seat 0 and the closed seat 1 to reach 2; start 3 wraps round through
    // 0 and 1. A closed seat does not count as free even when nobody is in it.
    for (int start = 0; start < 4; ++start) {
        random->ints.push_back(start);
        Seat* point = nullptr;
        EXPECT_TRUE(seats.TryGetRandomFreePoint(point)) << "start " << start;
        EXPECT_EQ(point, &s2) << "start " << start;
    }
    for (const auto& bound : random->bounds) EXPECT_EQ(bound, std::make_pair(0, 4));

    // The free seat is now at index 0, so every start but 0 has to wrap past the end.
    Seat only(true, false), b1(true, true), b2(true, true), b3(true, true);
    const OccupiedGroupArray<Seat> onlyFirst({&only, &b1, &b2, &b3});
    for (int start = 0; start < 4; ++start) {
        random->ints.push_back(start);
        Seat* point = nullptr;
        EXPECT_TRUE(onlyFirst.TryGetRandomFreePoint(point));
        EXPECT_EQ(point, &only) << "start " << start;
    }
}

TEST_F(OccupiedGroupArrayTest, NoFreePointGivesFalseAndNull) {
    Seat busy(true, true), closed(false, false);
    const OccupiedGroupArray<Seat> seats({&busy, &closed});
    // Starts as a real seat, to show that a failed search overwrites it with null.
    Seat* point = &busy;
    random->ints = {1};
    EXPECT_FALSE(seats.TryGetRandomFreePoint(point));
    EXPECT_EQ(point, nullptr);

    const OccupiedGroupArray<Seat> single({&closed});
    random->bounds.clear();
    EXPECT_FALSE(single.TryGetRandomFreePoint(point));
    // One seat still costs a draw, while an empty group below makes none and returns at once.
    EXPECT_EQ(random->bounds.size(), 1u);

    const OccupiedGroupArray<Seat> empty({});
    random->bounds.clear();
    EXPECT_FALSE(empty.TryGetRandomFreePoint(point));
    EXPECT_TRUE(random->bounds.empty());
    EXPECT_EQ(empty.GetRandomPoint(), nullptr);
}

TEST_F(OccupiedGroupArrayTest, OccupiedPointIsTheFirstBusyOne) {
    // s2 and s3 are both busy; the search runs in array order, so s2 wins whatever is scripted.
    Seat s0(true, false), s1(false, false), s2(true, true), s3(false, true);
    const OccupiedGroupArray<Seat> seats({&s0, &s1, &s2, &s3});
    Seat* point = nullptr;
    EXPECT_TRUE(seats.TryGetOccupiedPoint(point));
    EXPECT_EQ(point, &s2);

    const OccupiedGroupArray<Seat> idle({&s0, &s1});
    EXPECT_FALSE(idle.TryGetOccupiedPoint(point));
    EXPECT_EQ(point, nullptr);

    // GetRandomPoint looks at no flags: index 3 gives s3, although it is closed and busy.
    random->ints = {3};
    EXPECT_EQ(seats.GetRandomPoint(), &s3);

    std::vector<Seat*> order(seats.begin(), seats.end());
    EXPECT_EQ(order, (std::vector<Seat*>{&s0, &s1, &s2, &s3}));
}

}  // namespace
