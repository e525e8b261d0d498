// A room content of real inspection places on the shared world: visitors walk to the spots, stay their time and
// are let go; a full content lets each visitor go after its first place, a roomy one after its target.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Rooms/Content/RoomContentState.h"
#include "Game/GameWorld/Rooms/Content/StandartRoomContent.h"
#include "Game/Interaction/Inspection/InspectionPlace.h"
#include "Game/Interaction/Inspection/InspectionPoint.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "game/Support/WorldFixture.h"

namespace {

using Game::Core::World::Rooms::Content::RoomContentState;
using Game::GameWorld::Rooms::Content::StandartRoomContent;
using Game::Interaction::Inspection::InspectionPlace;
using Game::Interaction::Inspection::InspectionPoint;
using Game::Visitors::Common::Visitor;

TestSupport::RunSettings Frames20() {
    TestSupport::RunSettings settings;
    settings.delta = 0.05;
    return settings;
}

class ContentOnTheFloorTest : public TestSupport::WorldTest {
protected:
    ContentOnTheFloorTest() : WorldTest(Frames20()) {}

    // Three shelves of two spots each, counting two visitors each; items of 1 s.
    void SetUp() override {
        runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>()->SetActive(true);
        std::vector<Game::Improved::Data::ImprovedConfig> items;
        for (int id = 1; id <= 3; ++id) {
            auto item = RoomsTests::Object(id, Game::Improved::Data::ImprovedBonusType::ProfitByPeriod, 1.0, 0.0, 1);
            item.InteractTime = 1.0;
            items.push_back(item);
        }
        state = std::make_unique<RoomContentState>(0, std::vector<Game::Improved::Data::ImprovedStateData>{}, items);
        std::vector<Game::Interaction::Common::InteractionPlace*> places;
        for (int id = 1; id <= 3; ++id) {
            std::vector<Game::Interaction::Common::InteractionPoint*> spots;
            for (int k = 0; k < 2; ++k) {
                Engine::Transform* at =
                    MakePoint("Spot" + std::to_string(id) + std::to_string(k), {-6.0f + 6.0f * id, 0, 4.0f + 2.0f * k});
                spots.push_back(at->gameObject().AddComponent<InspectionPoint>());
            }
            auto* shelf = runtime.CreateObject("Shelf" + std::to_string(id))->AddComponent<InspectionPlace>();
            shelf->SetId(id);
            shelf->SetPlaceCount(2);
            shelf->SetInteractionPoints(spots);
            shelf->VisitorLeft().Add([this](Visitor* v) { ++visits[v]; });
            places.push_back(shelf);
        }
        content = runtime.CreateObject("Content")->AddComponent<StandartRoomContent>();
        content->SetInteractionPlaces(places);
        content->SetCountPlacesToVisit({2, 2});
        content->Init(*state);
        content->VisitorLeft().Add([this](Visitor* v) { left.push_back(v); });
    }

    std::unique_ptr<RoomContentState> state;
    StandartRoomContent* content = nullptr;
    std::map<Visitor*, int> visits;
    std::vector<Visitor*> left;
};

TEST_F(ContentOnTheFloorTest, AFullContentLetsEachVisitorGoAfterOnePlace) {
    EXPECT_EQ(content->Capacity(), 6);
    std::vector<Visitor*> inside;
    for (int i = 0; i < 7; ++i) {
        Visitor* v = MakeVisitor({-10.0f + 3.0f * i, 0, -10});
        if (content->TryAddVisitor(v)) inside.push_back(v);
    }
    EXPECT_EQ(inside.size(), 6u) << "filled to its capacity, the seventh refused";
    EXPECT_EQ(state->VisitorCount(), 6);
    EXPECT_FALSE(content->IsFree());

    ASSERT_GE(StepUntil([&] { return left.size() == 1; }, 60 * 20), 0);
    EXPECT_EQ(visits[left[0]], 1) << "no room to go on: the content counts the visitor itself";
    EXPECT_EQ(state->VisitorCount(), 5);
}

TEST_F(ContentOnTheFloorTest, ARoomyContentSendsEachVisitorToItsTargetOfPlaces) {
    Visitor* a = MakeVisitor({-4, 0, -10});
    Visitor* b = MakeVisitor({4, 0, -10});
    ASSERT_TRUE(content->TryAddVisitor(a));
    ASSERT_TRUE(content->TryAddVisitor(b));
    ASSERT_GE(StepUntil([&] { return left.size() == 2; }, 60 * 20 * 2), 0);
    EXPECT_EQ(visits[a], 2);
    EXPECT_EQ(visits[b], 2);
    EXPECT_EQ(content->VisitorCount(), 0);
    EXPECT_EQ(state->VisitorCount(), 0);
}

// Inspection spots cannot give a visitor back: a take-out passes them over instead of throwing into whoever asked,
// and the content says so for the scene checks of rooms and routes that take visitors out.
TEST_F(ContentOnTheFloorTest, ATakeOutPassesOverPlacesThatCannotGiveAVisitorBack) {
    EXPECT_FALSE(content->CanGiveVisitorsBack());
    ASSERT_TRUE(content->TryAddVisitor(MakeVisitor({0, 0, -10})));
    Visitor* out = nullptr;
    EXPECT_NO_THROW(EXPECT_FALSE(content->TryGetVisitor(out)));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(content->VisitorCount(), 1);
}

}  // namespace
