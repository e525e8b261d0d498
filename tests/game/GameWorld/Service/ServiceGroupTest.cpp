// The desks of a room over stand-in points and a gathering place the test releases by hand: admission and the
// busy flag, the desk choice, passing a visitor on, restore, lookups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Core/World/Rooms/Service/ServiceState.h"
#include "Game/GameWorld/Service/ServiceGroup.h"
#include "Game/GameWorld/Service/ServicePlace.h"
#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "support/SimulatedRun.h"

namespace {

using Game::Core::World::Rooms::Service::ServiceState;
using Game::GameWorld::Service::ServiceGroup;
using Game::GameWorld::Service::ServicePlace;
using Game::GameWorld::Service::ServicePoint;
using Game::Visitors::Common::Visitor;

// A point of `slots` places that holds visitors until the test lets one go.
class FakePoint : public ServicePoint {
public:
    Engine::Sink<Visitor*>& VisitorLeft() override { return _left; }
    void Init(PointState& state) override {
        Bind(state);
        ++inits;
    }
    // A closed point reports zero places whatever `slots` says; an open one with three slots and
    // one visitor reports two.
    int GetFreePlacesCount() const override { return IsStateOpen() ? slots - static_cast<int>(held.size()) : 0; }
    // Both ways in share Take and differ in the counter they raise, so a test can tell a normal
    // admission from a restore.
    bool TryAddVisitor(Visitor* visitor) override { return Take(visitor, added); }
    bool TryLoadVisitor(Visitor* visitor) override { return Take(visitor, loaded); }
    // As a queue point: the count drops, then the visitor is let go.
    void Finish(Visitor* visitor) {
        // The visitor must be held here, since erase needs a real element. It goes before the
        // count is published, so a listener to the count already sees the free place.
        held.erase(std::find(held.begin(), held.end(), visitor));
        SetVisitorCount(static_cast<int>(held.size()));
        _left.Raise(visitor);
    }
    bool Holds(const Visitor* v) const { return std::find(held.begin(), held.end(), v) != held.end(); }

    int slots = 1;
    int inits = 0;
    int added = 0;
    int loaded = 0;
    std::vector<Visitor*> held;

private:
    bool Take(Visitor* visitor, int& counter) {
        // The same figure the group reads decides admission, so a closed or full point refuses and
        // leaves `held` and the counters untouched.
        if (GetFreePlacesCount() <= 0) return false;
        held.push_back(visitor);
        ++counter;
        SetVisitorCount(static_cast<int>(held.size()));
        return true;
    }
    Engine::Event<Visitor*> _left;
};

// Visitors stay "on their way" until the test says they arrived.
class FakeGathering : public Game::Interaction::Gathering::Common::GatheringPlace {
public:
    Game::Delegates::VisitorSink& VisitorLeft() override { return _left; }
    Game::Delegates::VisitorSink& VisitorTakenAway() override { return _takenAway; }
    Engine::Sink<>& VisitorCountValueChanged() override { return _countChanged; }
    int VisitorCount() const override { return static_cast<int>(onTheWay.size()); }
    bool TryAddVisitor(Visitor* visitor) override {
        // Takes everyone, because the limit on admissions is the group's to enforce. The visitor
        // is stored before the event, so a listener that reads VisitorCount counts the newcomer.
        onTheWay.push_back(visitor);
        _countChanged.Raise();
        return true;
    }
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        return false;
    }
    std::vector<Visitor*> GetVisitors() override { return {}; }
    void Arrive(Visitor* visitor) {
        // Order matters: the visitor stops counting as on its way before VisitorLeft hands it
        // over, so it is not counted twice once a desk holds it. The count event comes last, when
        // the visitor has already been placed or passed on.
        onTheWay.erase(std::find(onTheWay.begin(), onTheWay.end(), visitor));
        _left.Raise(visitor);
        _countChanged.Raise();
    }

    std::vector<Visitor*> onTheWay;

protected:
    // The count comes from the size of `onTheWay`, so a value set from outside has nothing to
    // change.
    void SetVisitorCount(int) override {}

private:
    Engine::Event<Visitor*> _left;
    Engine::Event<Visitor*> _takenAway;
    Engine::Event<> _countChanged;
};

struct DeskSetup {
    bool open = true;
    int slots = 3;
    int count = 0;  // visitors already at the desk
};

// The fixture owns the room state and keeps plain pointers to components created in the runtime.
// Tests that need a desk without a group skip Make and build their own state.
class ServiceGroupTest : public TestSupport::SimulatedRunTest {
protected:
    // One point per desk; desk i has id i + 1 and point i + 1.
    void Make(const std::vector<DeskSetup>& desks) {
        std::vector<Game::Improved::Data::ImprovedConfig> configs;
        // Level 1 makes a desk open and level 0 closed. Each place has one point, which keeps
        // point ids in step with desk ids.
        for (std::size_t i = 0; i < desks.size(); ++i)
            configs.push_back(RoomsTests::Place(static_cast<int>(i) + 1, 1, 2.0, 0.0, desks[i].open ? 1 : 0));
        // Both lists of saved data are empty, so the desks start from the levels in `configs`.
        state = std::make_unique<ServiceState>(
            std::vector<Game::Improved::Data::ImprovedStateData>{},
            std::vector<Game::Core::World::Rooms::Service::Data::ServicePointStateData>{}, configs);
        gathering = runtime.CreateObject("front")->AddComponent<FakeGathering>();
        std::vector<ServicePlace*> places;
        for (std::size_t i = 0; i < desks.size(); ++i) {
            auto* point = runtime.CreateObject("point" + std::to_string(i))->AddComponent<FakePoint>();
            // Ids must match those in the room state, because Init looks desks and points up by id
            // and throws for one the room lacks.
            point->SetId(static_cast<int>(i) + 1);
            point->slots = desks[i].slots;
            points.push_back(point);
            auto* desk = runtime.CreateObject("desk" + std::to_string(i))->AddComponent<ServicePlace>();
            desk->SetId(static_cast<int>(i) + 1);
            desk->SetPoints({point});
            places.push_back(desk);
        }
        group = runtime.CreateObject("desks")->AddComponent<ServiceGroup>();
        group->SetGatheringPlace(gathering);
        group->SetServicePlaces(places);
        // Listeners are attached before Init so that a change raised during set-up is recorded
        // too; a group whose desks are all closed turns busy there.
        group->VisitorLeft().Add([this](Visitor* v) { passedOn.push_back(v); });
        group->BusyChanged().Add([this](bool busy) { busyChanges.push_back(busy); });
        group->Init(*state);
        // Visitors already at a desk are put straight into its point, so the group's own choice
        // cannot spread them differently. This follows Init because a point needs its state before
        // it can be open. A failed assertion here ends Make, not the calling test.
        for (std::size_t i = 0; i < desks.size(); ++i)
            for (int k = 0; k < desks[i].count; ++k) ASSERT_TRUE(points[i]->TryLoadVisitor(MakeVisitor()));
    }

    Visitor* MakeVisitor() { return runtime.CreateObject("visitor" + std::to_string(++made))->AddComponent<Visitor>(); }

    // The desk whose point holds the visitor, or -1.
    int DeskOf(const Visitor* visitor) const {
        // The result is an index from 0, one less than the desk's id, and matches the `chosen`
        // column of the table test.
        for (std::size_t i = 0; i < points.size(); ++i)
            if (points[i]->Holds(visitor)) return static_cast<int>(i);
        return -1;
    }

    std::unique_ptr<ServiceState> state;
    FakeGathering* gathering = nullptr;
    std::vector<FakePoint*> points;
    ServiceGroup* group = nullptr;
    std::vector<Visitor*> passedOn;
    std::vector<bool> busyChanges;
    int made = 0;
};

// Rows: the desks (open, places, visitors already there), visitors still walking to the front, then which desk a
// visitor reaching the front goes to (-1: passed on unserved) and the busy flag before it arrives.
TEST_F(ServiceGroupTest, DeskChoiceAndBusyFlag) {
    struct Row {
        const char* name;
        std::vector<DeskSetup> desks;
        int walking;
        int chosen;
        bool busy;
    };
    // In the row with walkers, 3 places less 1 visitor leaves 2, and 2 walkers use those up: the
    // group is busy, yet desk 0 still has room for the arrival. In the hand-over row, desk 0 has
    // the fewest visitors (1 against 2) but no place, so desk 1 takes the newcomer.
    const std::vector<Row> rows = {
        {"a tie keeps the earlier desk", {{true, 3, 1}, {true, 3, 1}}, 0, 0, false},
        {"a later desk with strictly fewer wins", {{true, 3, 2}, {true, 3, 1}}, 0, 1, false},
        {"a closed desk is never chosen", {{false, 3, 0}, {true, 3, 2}}, 0, 1, false},
        {"no desk open: passed on", {{false, 3, 0}, {false, 3, 0}}, 0, -1, true},
        {"visitors on their way take free places", {{true, 3, 1}}, 2, 0, true},
        {"a full chosen desk hands over to the next open one", {{true, 1, 1}, {true, 4, 2}}, 0, 1, false},
        {"every desk full: passed on", {{true, 1, 1}, {true, 1, 1}}, 0, -1, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Make appends to `points`, so without this DeskOf would return indexes shifted by the
        // desks of earlier rows.
        points.clear();
        passedOn.clear();
        Make(row.desks);
        for (int i = 0; i < row.walking; ++i) gathering->TryAddVisitor(MakeVisitor());
        group->GetFreePlacesCount();
        EXPECT_EQ(group->IsBusy(), row.busy);

        Visitor* visitor = MakeVisitor();
        // The visitor enters the gathering place directly, since a busy group would refuse it and
        // the rows with full or closed desks could not be tested.
        gathering->TryAddVisitor(visitor);
        gathering->Arrive(visitor);
        EXPECT_EQ(DeskOf(visitor), row.chosen);
        // Checks both directions: an unserved visitor is passed on exactly once, and a served one
        // is not passed on at all.
        EXPECT_EQ(passedOn == std::vector<Visitor*>{visitor}, row.chosen == -1);
    }
}

TEST_F(ServiceGroupTest, AdmissionCountsTheNewcomerAndRaisesBusyOnlyOnAChange) {
    Make({{true, 2, 0}});
    EXPECT_FALSE(group->IsBusy());
    EXPECT_EQ(group->GetFreePlacesCount(), 2);

    Visitor* a = MakeVisitor();
    Visitor* b = MakeVisitor();
    // Two places: `a` leaves one free and the flag stays down, `b` leaves none and raises it, and
    // `c` is refused.
    ASSERT_TRUE(group->TryAddVisitor(a));
    EXPECT_EQ(gathering->onTheWay, std::vector<Visitor*>{a});
    EXPECT_FALSE(group->IsBusy());
    ASSERT_TRUE(group->TryAddVisitor(b));
    EXPECT_TRUE(group->IsBusy()) << "the newcomer is counted before TryAddVisitor returns";
    Visitor* c = MakeVisitor();
    EXPECT_FALSE(group->TryAddVisitor(c));
    EXPECT_EQ(gathering->VisitorCount(), 2) << "a refused visitor stays with the caller";

    // Arriving moves a visitor from the walkers to the desk, so the total stays at two and the
    // flag does not change.
    gathering->Arrive(a);
    gathering->Arrive(b);
    EXPECT_EQ(group->VisitorCount(), 2);
    points[0]->Finish(a);
    EXPECT_EQ(passedOn, std::vector<Visitor*>{a});
    EXPECT_FALSE(group->IsBusy()) << "recomputed when a point lets a visitor go";
    // Just two changes: the first admission, both arrivals and the refusal raised nothing.
    EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
}

TEST_F(ServiceGroupTest, ADeskClosedAtInitFreesTheGroupWhenItOpens) {
    Make({{false, 2, 0}});
    EXPECT_TRUE(group->IsBusy());
    EXPECT_FALSE(group->TryAddVisitor(MakeVisitor()));
    // The upgrade takes the desk from level 0 to 1. No visitor moves, so the group has to notice
    // the opening from the state itself.
    state->GetItem(1)->Upgradable().Upgrade();
    EXPECT_FALSE(group->IsBusy());
    // The first entry was recorded inside Make, while the group was being set up with its one desk
    // closed.
    EXPECT_EQ(busyChanges, (std::vector<bool>{true, false}));
    EXPECT_TRUE(group->TryAddVisitor(MakeVisitor()));
}

TEST_F(ServiceGroupTest, ServedVisitorsLeaveThroughTheGroupAndCountsAreRelayed) {
    Make({{true, 2, 0}, {true, 2, 0}});
    int countChanges = 0;
    group->VisitorCountValueChanged.Add([&] { ++countChanges; });
    Visitor* a = MakeVisitor();
    ASSERT_TRUE(group->TryAddVisitor(a));
    gathering->Arrive(a);
    // Admission and arrival together give one change: the count is relayed when a desk takes the
    // visitor, not for the walk as well.
    EXPECT_EQ(countChanges, 1);
    // Both desks are empty, so the tie goes to the first, whose point has id 1; the count set on
    // the point reaches the saved state.
    EXPECT_EQ(state->GetPointItem(1).VisitorCount(), 1);
    points[DeskOf(a)]->Finish(a);
    EXPECT_EQ(countChanges, 2);
    EXPECT_EQ(passedOn, std::vector<Visitor*>{a});
}

TEST_F(ServiceGroupTest, RestoredVisitorsGoStraightToTheDeskWithTheFewest) {
    Make({{true, 1, 0}, {true, 2, 0}, {false, 5, 0}});
    Visitor* a = MakeVisitor();
    Visitor* b = MakeVisitor();
    Visitor* c = MakeVisitor();
    Visitor* d = MakeVisitor();
    // Traced: `a` takes desk 0 on a tie, `b` goes to desk 1 (0 against 1), and `c` meets a tie at
    // 1 each, finds desk 0 full and lands on desk 1. Both open desks are then full.
    EXPECT_TRUE(group->TryLoadVisitor(a));
    EXPECT_TRUE(group->TryLoadVisitor(b));
    EXPECT_TRUE(group->TryLoadVisitor(c));
    EXPECT_EQ(DeskOf(a), 0);
    EXPECT_EQ(DeskOf(b), 1);
    EXPECT_EQ(DeskOf(c), 1) << "the desk with the fewest is full, the next open one takes it";
    EXPECT_FALSE(group->TryLoadVisitor(d)) << "a closed desk takes nobody";
    EXPECT_EQ(points[0]->loaded + points[1]->loaded, 3);
    // A restore skips the walk to the front, so nobody passes through the gathering place.
    EXPECT_TRUE(gathering->onTheWay.empty());
}

TEST_F(ServiceGroupTest, LookupsAndTakeOut) {
    Make({{true, 1, 0}, {true, 1, 0}});
    EXPECT_EQ(group->GetServicePlace(2)->Id(), 2);
    // An unknown desk id gives null, whereas an unknown point id throws. Point 1 exists in the
    // room but belongs to desk 1, so desk 2 does not find it.
    EXPECT_EQ(group->GetServicePlace(7), nullptr);
    EXPECT_EQ(&group->GetServicePlace(2)->GetPointById(2), points[1]);
    EXPECT_THROW(group->GetServicePlace(2)->GetPointById(1), std::out_of_range);
    Visitor* out = MakeVisitor();
    EXPECT_THROW(group->TryGetVisitor(out), std::logic_error);
    std::vector<int> ids;
    for (ServicePlace* desk : *group) ids.push_back(desk->Id());
    EXPECT_EQ(ids, (std::vector<int>{1, 2}));
}

TEST_F(ServiceGroupTest, ADeskWhoseIdTheRoomLacksIsAnError) {
    state =
        std::make_unique<ServiceState>(std::vector<Game::Improved::Data::ImprovedStateData>{},
                                       std::vector<Game::Core::World::Rooms::Service::Data::ServicePointStateData>{},
                                       std::vector{RoomsTests::Place(1, 1, 2.0, 0.0, 1)});
    auto* point = runtime.CreateObject("point")->AddComponent<FakePoint>();
    point->SetId(1);
    auto* desk = runtime.CreateObject("desk")->AddComponent<ServicePlace>();
    desk->SetId(3);
    desk->SetPoints({point});
    EXPECT_THROW(desk->Init(*state), std::out_of_range);
    // The desk's id is now valid, so the second throw can come from the point's id alone.
    desk->SetId(1);
    point->SetId(4);
    EXPECT_THROW(desk->Init(*state), std::out_of_range) << "a point whose id the room lacks";
}

// A desk shuffles its points and the first that takes the visitor wins: a full point passes it to another.
TEST_F(ServiceGroupTest, ADeskTriesEachOfItsPoints) {
    state =
        std::make_unique<ServiceState>(std::vector<Game::Improved::Data::ImprovedStateData>{},
                                       std::vector<Game::Core::World::Rooms::Service::Data::ServicePointStateData>{},
                                       std::vector{RoomsTests::Place(1, 3, 2.0, 0.0, 1)});
    std::vector<ServicePoint*> list;
    for (int id = 1; id <= 3; ++id) {
        auto* point = runtime.CreateObject("point" + std::to_string(id))->AddComponent<FakePoint>();
        point->SetId(id);
        // Only point 2 has a place, so the outcome is the same in whatever order the points are
        // tried: the full ones refuse and the visitor ends up at point 2.
        point->slots = id == 2 ? 1 : 0;
        points.push_back(point);
        list.push_back(point);
    }
    auto* desk = runtime.CreateObject("desk")->AddComponent<ServicePlace>();
    desk->SetId(1);
    desk->SetPoints(list);
    desk->Init(*state);
    EXPECT_EQ(desk->GetFreePlacesCount(), 1);
    Visitor* visitor = MakeVisitor();
    EXPECT_TRUE(desk->TryAddVisitor(visitor));
    EXPECT_TRUE(points[1]->Holds(visitor));
    // Now all three points refuse, so the desk does too, and its count stays at one.
    EXPECT_FALSE(desk->TryAddVisitor(MakeVisitor()));
    EXPECT_EQ(desk->VisitorCount(), 1);
}

}  // namespace
