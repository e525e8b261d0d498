// Room-opening analytics: "open_room_" + the id, once per room, only for rooms that were closed at the start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Analytics/GameAnalytics.h"
#include "Game/Analytics/OpenRoomsAnalytics.h"
#include "engine/Core/Runtime.h"
#include "engine/Services/FakeAnalytics.h"
#include "engine/Services/Services.h"
#include "game/Missions/MissionsTestSupport.h"
#include "game/Root/RootTestSupport.h"

namespace {

using Engine::FakeAnalytics;
using Game::Analytics::OpenRoomsAnalytics;

class GameAnalyticsTest : public ::testing::Test {
protected:
    // The services belong to each run's runtime: the test's analytics go to every one.
    void Install() { Engine::Services::SetAnalytics(analytics); }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : analytics->Events()) names.push_back(event.name);
        return names;
    }

    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
};

TEST_F(GameAnalyticsTest, AClosedRoomIsReportedOnceWhenItOpens) {
    MissionsTests::SmallStation station;  // room 1 closed, room 2 open
    Engine::Runtime runtime;
    Install();
    OpenRoomsAnalytics openRooms(station.rooms);
    station.Room(2).SetOpenState(false);
    station.Room(2).SetOpenState(true);
    EXPECT_TRUE(analytics->Events().empty()) << "open at the start: never reported";

    station.Room(1).SetOpenState(false);  // a change to closed says nothing
    station.Room(1).SetOpenState(true);
    station.Room(1).SetOpenState(false);
    station.Room(1).SetOpenState(true);
    ASSERT_EQ(analytics->Events().size(), 1u);
    EXPECT_EQ(analytics->Events()[0], (FakeAnalytics::Entry{"open_room_1", "open_room_1", 1}));
}

TEST_F(GameAnalyticsTest, TheGameRootReportsEachRoomOncePerPlayer) {
    RootTests::FixedClock clock;
    Game::Core::Data::GameInfoStateData saved;
    {
        RootTests::Session run;
        Install();
        run.gameInfo->Init({});
        ASSERT_NE(run.gameInfo->Analytics(), nullptr);
        auto& rooms = run.gameInfo->World()->Business().Rooms();
        rooms.GetItem(201)->SetOpenState(true);  // open from the start
        run.ticker->SetActive(true);
        rooms.GetItem(101)->Build();  // opens when its wall-clock timer ends
        clock.clock->AdvanceSeconds(rooms.GetItem(101)->Config().OpenTime + 1.0);
        run.Play(0.5);
        ASSERT_TRUE(rooms.GetItem(101)->IsOpen());
        EXPECT_EQ(Names(), (std::vector<std::string>{"open_room_101"}));
        saved = run.gameInfo->GetStateData();
    }

    // After a restart the café is open and is not reported again; the next room is.
    analytics->Clear();
    RootTests::Session later;
    Install();
    later.gameInfo->Init(saved);
    auto& rooms = later.gameInfo->World()->Business().Rooms();
    rooms.GetItem(101)->SetOpenState(true);
    rooms.GetItem(301)->SetOpenState(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"open_room_301"}));
}

}  // namespace
