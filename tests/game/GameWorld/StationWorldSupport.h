// The station's world as the game runs it, for tests: the game state built from a save record, the real layout
// file with the full content laid out in the active scene, and the game scene's initializer over it. Frames are
// stepped by the headless driver with a seeded random source and a wall clock that moves with them.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/ServedVisitorsHandler.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "support/SimulatedRun.h"

namespace WorldTests {

using Game::Core::Data::GameInfoStateData;
using Game::Core::World::Rooms::Data::RoomStateData;
using Game::GameWorld::Rooms::Common::Room;
using Game::Visitors::Common::Visitor;

// A room of the save, open at level 1 with every service place and content item bought; `pointCounts` are the
// saved visitor counts of its service points (by point id, from 1).
inline RoomStateData OpenRoom(int id, int places, int points, int items, std::vector<int> pointCounts = {},
                              int contentCount = 0) {
    RoomStateData room;
    room.Id = id;
    room.Improvement = {1, 1};
    for (int i = 1; i <= places; ++i) room.Service.Places.push_back({i, 1});
    for (int i = 1; i <= points; ++i) {
        Game::Core::World::Rooms::Service::Data::ServicePointStateData point;
        point.Id = i;
        point.VisitorCount = i <= static_cast<int>(pointCounts.size()) ? pointCounts[i - 1] : 0;
        room.Service.Points.push_back(point);
    }
    for (int i = 1; i <= items; ++i) room.Content.Content.push_back({i, 1});
    room.Content.VisitorCount = contentCount;
    return room;
}

// A played game: the tutorial done (unless told otherwise) and the rooms given open.
inline GameInfoStateData PlayedStation(std::vector<RoomStateData> rooms, bool tutorialCompleted = true) {
    GameInfoStateData record = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.TutorialInfo.IsTutorialCompleted = tutorialCompleted;
    for (auto& room : rooms) record.World.Business.Rooms.Content.push_back(std::move(room));
    return record;
}

// The Coffee Corner, the Newsstand and the Restrooms open beside what a new game has.
inline std::vector<RoomStateData> SomeRoomsOpen() {
    return {OpenRoom(101, 2, 2, 3), OpenRoom(102, 1, 1, 3), OpenRoom(301, 0, 0, 3)};
}

class StationWorld {
public:
    explicit StationWorld(const GameInfoStateData& record, std::uint32_t seed = 7)
        : run({.delta = 1.0 / 30.0, .seed = seed}) {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::Runtime& runtime = run.runtime;
        Engine::NavigationSystem::AddTo(runtime);
        runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        ticker = runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<Game::Core::GameInfo>();
        runtime.CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        gameInfo->Init(record);
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Game::Scenes::RegisterGameComponents(*registry);
        Engine::SceneFile::Load("Station", registry).Instantiate(runtime.ActiveScene());
        Game::Core::Startup::StartupScenes::BuildGameScene(runtime.ActiveScene());
        rooms = runtime.FindFirstObjectOfType<Game::GameWorld::TotalRooms>();
    }
    ~StationWorld() { Kelbo::Settings::GameSettings::ResetForTests(); }
    StationWorld(const StationWorld&) = delete;
    StationWorld& operator=(const StationWorld&) = delete;

    void Play(double seconds) { run.Run(seconds); }
    Room* RoomOf(int id) const { return rooms->GetRoom(id); }
    Game::Core::World::WorldState& State() const { return *gameInfo->World(); }
    Game::GameWorld::ServedVisitorsHandler* Served() const {
        return run.runtime.FindFirstObjectOfType<Game::GameWorld::ServedVisitorsHandler>();
    }
    // Every visitor out of the pool now.
    std::vector<Visitor*> ActiveVisitors() const { return run.runtime.FindObjectsOfType<Visitor>(); }

    TestSupport::SimulatedRun run;
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Core::GameInfo* gameInfo = nullptr;
    Game::GameWorld::TotalRooms* rooms = nullptr;
};

}  // namespace WorldTests
