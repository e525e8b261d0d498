// Room contents over stand-in places the test finishes by hand: the visit chain, capacity, take-out, the empty kind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "Game/Core/World/Rooms/Content/RoomContentState.h"
#include "Game/GameWorld/Rooms/Content/EmptyRoomContent.h"
#include "Game/GameWorld/Rooms/Content/StandartRoomContent.h"
#include "Game/Interaction/Common/InteractionPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "engine/System/Random.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "support/SimulatedRun.h"

namespace {

using Game::Core::World::Rooms::Content::RoomContentState;
using Game::GameWorld::Rooms::Content::EmptyRoomContent;
using Game::GameWorld::Rooms::Content::RoomContent;
using Game::GameWorld::Rooms::Content::StandartRoomContent;
using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedBonusType;
using Game::Improved::Data::ImprovedConfig;
using Game::Visitors::Common::Visitor;

// A place of `slots` visitors that holds each one until the test finishes it; busy when full, and still busy
// while its VisitorLeft is handled, as real places are.
class FakePlace : public Game::Interaction::Common::InteractionPlace {
public:
    Game::Improved::ImprovedState* ImprovedState() const override { return _state; }
    void SetImprovedState(Game::Improved::ImprovedState* state) override { _state = state; }
    // Counts the call, so a test can tell that the content bound the place even when its item is
    // closed. OpenWith comes first because Take asks IsOpen; Update then sets the busy flag for
    // the slots given beforehand.
    void Init(Game::Improved::ImprovedState& state) override {
        _state = &state;
        ++inits;
        OpenWith(state);
        Update();
    }
    bool TryAddVisitor(Visitor* visitor) override { return Take(visitor, added); }
    bool TryLoadVisitor(Visitor* visitor) override { return Take(visitor, loaded); }
    // Clears the out parameter first, so an empty place answers false with null rather than
    // leaving the caller's old pointer. Otherwise it hands over the visitor that arrived last.
    // Unlike Finish it raises no VisitorLeft.
    bool TryGetVisitor(Visitor*& visitor) override {
        visitor = nullptr;
        if (held.empty()) return false;
        visitor = held.back();
        held.pop_back();
        Update();
        return true;
    }
    // The visitor is done here.
    void Finish(Visitor* visitor) {
        // The event goes out while the visitor still sits in `held`, so a place with one slot
        // stays busy for the handlers and cannot be picked as the visitor's next stop. The search
        // for the visitor comes after it, so the iterator stays valid even if a handler changes
        // `held`. The visitor must be held here when Finish is called.
        OnVisitorLeft(visitor);
        held.erase(std::find(held.begin(), held.end(), visitor));
        Update();
    }
    bool Holds(const Visitor* visitor) const { return std::find(held.begin(), held.end(), visitor) != held.end(); }

    int slots = 1;
    int inits = 0;
    int added = 0;
    int loaded = 0;
    std::vector<Visitor*> held;

private:
    // Shared by adding and loading; `counter` is the caller's own tally, so tests can tell the two
    // routes apart. A closed or full place returns false before anything is changed.
    bool Take(Visitor* visitor, int& counter) {
        if (!IsOpen() || static_cast<int>(held.size()) >= slots) return false;
        held.push_back(visitor);
        ++counter;
        Update();
        return true;
    }
    // Has to follow each change to `held`, since the busy flag is not worked out on demand. With
    // slots = 3, two held visitors give false and the third gives true.
    void Update() { SetIsBusy(static_cast<int>(held.size()) >= slots); }

    Game::Improved::ImprovedState* _state = nullptr;
};

class RoomContentTest : public TestSupport::SimulatedRunTest {
protected:
    // Content items 1..n, open (level 1) unless listed as closed.
    void MakeState(int items, std::set<int> closed = {}, int savedCount = 0) {
        // Ids run from 1 without gaps and must match the ids given to MakePlace. An id in `closed`
        // gets level 0, the others level 1. `savedCount` goes to the state as the number of
        // visitors a save recorded.
        std::vector<ImprovedConfig> configs;
        for (int id = 1; id <= items; ++id)
            configs.push_back(
                RoomsTests::Object(id, ImprovedBonusType::ProfitByPeriod, 1.0, 0.0, closed.count(id) ? 0 : 1));
        state = std::make_unique<RoomContentState>(savedCount, std::vector<Game::Improved::Data::ImprovedStateData>{},
                                                   configs);
    }

    // `placeCount` is what the place adds to the content's capacity, `slots` is how many visitors
    // the fake really seats. They are separate so that a test can have capacity left while the
    // place itself is busy.
    FakePlace* MakePlace(int id, int placeCount = 1, int slots = 1) {
        auto* place = runtime.CreateObject("place" + std::to_string(id))->AddComponent<FakePlace>();
        place->SetId(id);
        place->SetPlaceCount(placeCount);
        place->slots = slots;
        places.push_back(place);
        return place;
    }

    // Uses the places made so far, so call MakePlace first. Init is left to the test, which can
    // then set the visit range and subscribe before the places are bound.
    template <class Content>
    Content* MakeContent() {
        std::vector<Game::Interaction::Common::InteractionPlace*> list(places.begin(), places.end());
        auto* content = runtime.CreateObject("content")->AddComponent<Content>();
        content->SetInteractionPlaces(list);
        return content;
    }

    Visitor* MakeVisitor() { return runtime.CreateObject("visitor" + std::to_string(++made))->AddComponent<Visitor>(); }

    // Finds where the content has put a visitor by asking each place, as the choice of place is up
    // to the content. Null means that no listed place holds the visitor.
    FakePlace* Holder(const Visitor* visitor) const {
        for (FakePlace* place : places)
            if (place->Holds(visitor)) return place;
        return nullptr;
    }

    std::unique_ptr<RoomContentState> state;
    std::vector<FakePlace*> places;
    int made = 0;
};

// Target t (drawn from the range [t, t]) gives exactly t place visits and then one VisitorLeft; the count in the
// state follows every step.
TEST_F(RoomContentTest, AVisitorUsesAsManyPlacesAsItsTargetThenLeaves) {
    for (int target : {1, 2, 3}) {
        SCOPED_TRACE(target);
        // The three rounds share one fixture. Without this the second round would list six places,
        // with ids 1 to 3 each appearing twice.
        places.clear();
        MakeState(3);
        for (int id = 1; id <= 3; ++id) MakePlace(id);
        auto* content = MakeContent<StandartRoomContent>();
        content->SetCountPlacesToVisit({target, target});
        content->Init(*state);
        std::vector<Visitor*> left;
        content->VisitorLeft().Add([&](Visitor* v) { left.push_back(v); });

        Visitor* visitor = MakeVisitor();
        ASSERT_TRUE(content->TryAddVisitor(visitor));
        EXPECT_EQ(content->VisitorCount(), 1);
        EXPECT_EQ(state->VisitorCount(), 1);
        EXPECT_EQ(visitor->State.RoomContentPoints.Target(), target);

        int visits = 0;
        // Finish raises VisitorLeft synchronously and the content seats the visitor elsewhere
        // within that call, so the next Holder already finds the new place. For target 2: first
        // place, Finish, second place, Finish, then null with visits at 2.
        while (FakePlace* at = Holder(visitor)) {
            ++visits;
            // Stops the loop if the content keeps sending the visitor on; the largest target is 3.
            ASSERT_LE(visits, 3);
            at->Finish(visitor);
        }
        EXPECT_EQ(visits, target);
        EXPECT_EQ(left, std::vector<Visitor*>{visitor});
        EXPECT_EQ(content->VisitorCount(), 0);
        EXPECT_EQ(state->VisitorCount(), 0);
    }
}

TEST_F(RoomContentTest, TargetsAreDrawnFromTheWholeRangeBothEndsIncluded) {
    MakeState(1);
    // Room for 100, so all 60 visitors fit without any of them having to finish.
    MakePlace(1, 100, 100);
    auto* content = MakeContent<StandartRoomContent>();  // (1, 3) by default
    content->Init(*state);
    std::set<int> seen;
    // With even draws, the chance that one of the three values never turns up in 60 tries is about
    // 3 * (2/3)^60, far below one in a billion, so the check for the full set does not depend on
    // luck.
    for (int i = 0; i < 60; ++i) {
        Visitor* visitor = MakeVisitor();
        ASSERT_TRUE(content->TryAddVisitor(visitor));
        const int target = visitor->State.RoomContentPoints.Target();
        EXPECT_GE(target, 1);
        EXPECT_LE(target, 3);
        seen.insert(target);
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));
}

// The content counts the visitor itself, so at full capacity a visitor finishing its first place is let go even
// with places left to use.
TEST_F(RoomContentTest, AtFullCapacityAVisitorLeavesAfterItsFirstPlace) {
    MakeState(3);
    MakePlace(1);
    MakePlace(2);
    MakePlace(3);
    auto* content = MakeContent<StandartRoomContent>();
    // The target equals the number of places, so a visitor leaving after one visit cannot have
    // reached it; only the lack of room explains the leave.
    content->SetCountPlacesToVisit({3, 3});
    content->Init(*state);
    int left = 0;
    content->VisitorLeft().Add([&](Visitor*) { ++left; });

    Visitor* a = MakeVisitor();
    Visitor* b = MakeVisitor();
    Visitor* c = MakeVisitor();
    ASSERT_TRUE(content->TryAddVisitor(a));
    ASSERT_TRUE(content->TryAddVisitor(b));
    ASSERT_TRUE(content->TryAddVisitor(c));
    EXPECT_FALSE(content->IsFree());
    EXPECT_EQ(content->GetFreePlacesCount(), 0);
    EXPECT_FALSE(content->TryAddVisitor(MakeVisitor())) << "full";

    // Visitors b and c keep the other two places, and a's own place is still busy while the event
    // is handled. The content therefore lets a go, and its count falls from 3 to 2.
    Holder(a)->Finish(a);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(Holder(a), nullptr);
    EXPECT_EQ(content->VisitorCount(), 2);
    EXPECT_EQ(state->VisitorCount(), 2);
}

// Free places but every place busy: refused, and nothing changes (count, visitor's counter).
TEST_F(RoomContentTest, ARefusalChangesNothing) {
    MakeState(1);
    MakePlace(1, 3, 1);  // counts for 3, seats 1
    auto* content = MakeContent<StandartRoomContent>();
    content->Init(*state);
    // One visitor fills the only slot, yet just 1 of the 3 counted places is used. That gives 2
    // free places by count and no place able to take anyone.
    ASSERT_TRUE(content->TryAddVisitor(MakeVisitor()));
    EXPECT_EQ(content->GetFreePlacesCount(), 2);
    EXPECT_FALSE(content->IsFree()) << "no place is free";

    Visitor* refused = MakeVisitor();
    // 7 lies outside the default range of 1 to 3, so a target drawn before the refusal would show
    // up as a changed value.
    refused->State.RoomContentPoints.SetCountVisitsTarget(7, 5);
    EXPECT_FALSE(content->TryAddVisitor(refused));
    EXPECT_FALSE(content->TryLoadVisitor(refused));
    EXPECT_EQ(content->VisitorCount(), 1);
    EXPECT_EQ(refused->State.RoomContentPoints.Target(), 7);
    EXPECT_EQ(refused->State.RoomContentPoints.Current(), 5);
}

TEST_F(RoomContentTest, AClosedPlaceIsNotCountedUntilItsItemOpens) {
    MakeState(2, {2});
    FakePlace* open = MakePlace(1, 2, 2);
    FakePlace* closed = MakePlace(2, 3, 3);
    auto* content = MakeContent<StandartRoomContent>();
    int capacityChanges = 0;
    // Subscribed before Init, so changes raised while binding are tallied too. That is why the
    // test reads the tally again just before the upgrade and compares against it.
    content->PlaceCountValueChanged().Add([&] { ++capacityChanges; });
    content->Init(*state);
    // Only the open place counts, which gives 2. The closed one is bound all the same, since it
    // has to notice its item opening later.
    EXPECT_EQ(content->Capacity(), 2);
    EXPECT_EQ(open->inits, 1);
    EXPECT_EQ(closed->inits, 1);

    ASSERT_TRUE(content->TryAddVisitor(MakeVisitor()));
    ASSERT_TRUE(content->TryAddVisitor(MakeVisitor()));
    EXPECT_EQ(closed->added, 0);
    EXPECT_FALSE(content->TryAddVisitor(MakeVisitor()));

    const int before = capacityChanges;
    // Raises item 2 from level 0 to level 1, which opens its place: capacity goes from 2 to 2 + 3
    // = 5. Place 1 is already full, so the next visitor can only land in place 2.
    state->GetItem(2)->Upgradable().Upgrade();
    EXPECT_GT(capacityChanges, before);
    EXPECT_EQ(content->Capacity(), 5);
    EXPECT_TRUE(content->TryAddVisitor(MakeVisitor()));
    EXPECT_EQ(closed->added, 1);
}

TEST_F(RoomContentTest, RestoredVisitorsArePlacedAtOnceAndDrawATarget) {
    MakeState(2, {}, 4);  // the save says 4; the count starts at 0 and counts what is loaded
    MakePlace(1, 1, 1);
    MakePlace(2, 1, 1);
    auto* content = MakeContent<StandartRoomContent>();
    content->SetCountPlacesToVisit({2, 2});
    content->Init(*state);
    EXPECT_EQ(content->VisitorCount(), 0);

    Visitor* visitor = MakeVisitor();
    // Leftover values that the range {2, 2} cannot give. Loading must replace the target with 2
    // and set the current count back to 0.
    visitor->State.RoomContentPoints.SetCountVisitsTarget(9, 9);
    ASSERT_TRUE(content->TryLoadVisitor(visitor));
    // Either place may be chosen, so the test checks the sum. Reading `loaded` rather than `added`
    // shows that the visitor came in by the loading route.
    EXPECT_EQ(places[0]->loaded + places[1]->loaded, 1);
    EXPECT_EQ(visitor->State.RoomContentPoints.Target(), 2);
    EXPECT_EQ(visitor->State.RoomContentPoints.Current(), 0);
    EXPECT_EQ(state->VisitorCount(), 1);
}

TEST_F(RoomContentTest, TakingOutGivesAHeldVisitorWithoutVisitorLeft) {
    MakeState(2);
    MakePlace(1);
    MakePlace(2);
    auto* content = MakeContent<StandartRoomContent>();
    content->Init(*state);
    int left = 0;
    content->VisitorLeft().Add([&](Visitor*) { ++left; });

    // Empty: false at once, and the places are not even shuffled.
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    // Replaces the current random source with one that counts its integer draws, so a shuffle
    // would be noticed. The fixture's own source is put back at the end of the test.
    Engine::Random::SetCurrent(scripted);
    // Starts as a real visitor, so the null afterwards proves that the call cleared it.
    Visitor* out = MakeVisitor();
    EXPECT_FALSE(content->TryGetVisitor(out));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(scripted->IntDraws(), 0);

    EXPECT_TRUE(content->CanGiveVisitorsBack());
    Visitor* a = MakeVisitor();
    ASSERT_TRUE(content->TryAddVisitor(a));
    ASSERT_TRUE(content->TryGetVisitor(out));
    EXPECT_EQ(out, a);
    EXPECT_EQ(Holder(a), nullptr);
    EXPECT_EQ(content->VisitorCount(), 0);
    EXPECT_EQ(state->VisitorCount(), 0);
    // A visitor taken out now belongs to the caller's plans, so the counts drop but nobody is told
    // that it left.
    EXPECT_EQ(left, 0);
    Engine::Random::SetCurrent(random);
}

TEST_F(RoomContentTest, APlaceWhoseItemTheRoomLacksIsAnError) {
    MakeState(1);
    MakePlace(1);
    MakePlace(5);
    auto* content = MakeContent<StandartRoomContent>();
    // The state has item 1 only, so binding place 5 fails in Init, before any visitor is involved.
    EXPECT_THROW(content->Init(*state), std::out_of_range);
}

TEST_F(RoomContentTest, TheEmptyContentBindsItsPlacesAndRefusesEverything) {
    MakeState(2);
    MakePlace(1, 4, 4);
    MakePlace(2, 4, 4);
    auto* content = MakeContent<EmptyRoomContent>();
    content->Init(*state);
    EXPECT_EQ(places[0]->inits, 1);
    EXPECT_EQ(places[1]->inits, 1);

    Visitor* visitor = MakeVisitor();
    // Not null at first, so the later check shows that a refused take-out clears the pointer.
    Visitor* out = visitor;
    struct Row {
        const char* what;
        bool result;
    };
    // The calls run here, in the order listed, while the table is being filled. The loop below
    // only reports the stored answers, naming the call that answered wrongly.
    const Row rows[] = {
        {"IsFree", content->IsFree()},
        {"TryAddVisitor", content->TryAddVisitor(visitor)},
        {"TryLoadVisitor", content->TryLoadVisitor(visitor)},
        {"TryGetVisitor", content->TryGetVisitor(out)},
    };
    for (const Row& row : rows) EXPECT_FALSE(row.result) << row.what;
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(content->GetFreePlacesCount(), 0);
    EXPECT_EQ(content->VisitorCount(), 0);
    EXPECT_EQ(places[0]->added + places[1]->added, 0);
}

}  // namespace
