// Test helpers for missions and achievements: a scene with the heartbeat, the reward accrual and the English
// texts, a fake wall clock in a fixed time zone, a small station built in code and the full station of the content.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Missions/MissionContext.h"
#include "Game/Core/World/Rooms/Data/RoomStateCollectionData.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/System/WallClock.h"
#include "game/Rooms/RoomsTestSupport.h"
#include "support/SimulatedRun.h"

namespace MissionsTests {

using Game::Core::World::Missions::MissionContext;

// The device zone for the life of the object: a zone with summer time, so that local midnight is not UTC's.
class LocalZone {
public:
    explicit LocalZone(const char* zone = "CET-1CEST,M3.5.0,M10.5.0/3") {
        if (const char* previous = std::getenv("TZ")) _previous = previous;
        setenv("TZ", zone, 1);
    }
    ~LocalZone() {
        if (_previous)
            setenv("TZ", _previous->c_str(), 1);
        else
            unsetenv("TZ");
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

private:
    std::optional<std::string> _previous;
};

// A runtime with the heartbeat switched on, the reward accrual and the English texts of the content, with the
// wall clock at a local date and time of the zone above, moving with the frames.
class Scene {
public:
    explicit Scene(Engine::CivilTime localNow = {2024, 6, 14, 15, 30, 0, 0})
        : run({.delta = 0.25, .start = Engine::WallClock::FromLocal(localNow)}) {
        Kelbo::Settings::GameSettings::ResetForTests();
        ticker = runtime.CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        accrual = runtime.CreateObject("accrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>();
        localization =
            runtime.CreateObject("localization")->AddComponent<Kelbo::Localization::Localization>(nullptr);
    }
    ~Scene() { Kelbo::Settings::GameSettings::ResetForTests(); }
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // Frames of dt until `seconds` of game time have passed, the wall clock moving the same.
    void Play(double seconds, float dt = 0.25f) { run.Run(seconds, dt); }

    LocalZone zone;  // before the run: its start is a local time of this zone
    TestSupport::SimulatedRun run;
    Engine::Runtime& runtime = run.runtime;
    std::shared_ptr<Engine::FakeWallClock>& clock = run.clock;
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Purchasing::Reward::RewardAccrual* accrual = nullptr;
    Kelbo::Localization::Localization* localization = nullptr;
};

// The content's station built from a world record (a new game by default), with rewards paid into its currencies.
class Station {
public:
    explicit Station(Scene& scene, const Game::Core::World::Data::WorldStateData& record = {})
        : world(std::make_unique<Game::Core::World::WorldState>(record)) {
        Game::Purchasing::Reward::RewardAccrual::Receivers receivers;
        receivers.Money = &world->Currency().Money();
        receivers.Gems = &world->Currency().Gems();
        receivers.Reputation = &world->Currency().Reputation();
        scene.accrual->Init(receivers, nullptr);
    }

    Game::Core::World::Rooms::RoomStateCollection& Rooms() { return world->Business().Rooms(); }
    Game::Core::World::Rooms::RoomState& Room(int id) { return *Rooms().GetItem(id); }

    std::unique_ptr<Game::Core::World::WorldState> world;
};

// A station of two rooms built in code, over its own money:
// room 1 (paid per service, closed): service places 1 and 2 (one point each, 5 s), content items 1 and 2;
// room 2 (paid by period, open): content items 1, 2 and 3.
class SmallStation {
public:
    SmallStation() : rooms(Game::Core::World::Rooms::Data::RoomStateCollectionData{}, Configs()) {
        context.Rooms = &rooms;
        context.Money = &money;
        context.ServiceRoomHandler = &handler;
    }

    static std::vector<RoomsTests::RoomConfig> Configs() {
        using RoomsTests::ImprovedBonusType;
        RoomsTests::RoomConfig cafe = RoomsTests::Room(1, ImprovedBonusType::ServiceProfit);
        cafe.Name = "room.101.name";
        cafe.ServicePlaces = {RoomsTests::Place(1, 1, 5.0), RoomsTests::Place(2, 1, 5.0)};
        cafe.ServicePlaces[0].Name = "room.101.place.1.name";
        cafe.Content = {RoomsTests::Object(1, ImprovedBonusType::ServiceProfit, 10.0, 1.0),
                        RoomsTests::Object(2, ImprovedBonusType::ServiceProfit, 10.0, 1.0)};
        cafe.Content[0].Name = "room.101.content.1.name";
        RoomsTests::RoomConfig lounge = RoomsTests::Room(2, ImprovedBonusType::ProfitByPeriod, 1);
        lounge.Name = "room.302.name";
        lounge.Content = {RoomsTests::Object(1, ImprovedBonusType::ProfitByPeriod, 5.0),
                          RoomsTests::Object(2, ImprovedBonusType::ProfitByPeriod, 5.0),
                          RoomsTests::Object(3, ImprovedBonusType::ProfitByPeriod, 5.0)};
        return {cafe, lounge};
    }

    Game::Core::World::Rooms::RoomState& Room(int id) { return *rooms.GetItem(id); }
    Game::Improved::ImprovedState& Place(int room, int id) { return *Room(room).Service().GetItem(id); }
    Game::Improved::ImprovedState& Item(int room, int id) { return *Room(room).Content().GetItem(id); }

    Kelbo::Common::Currency::DoubleCurrency money{0.0};
    Game::Core::World::Rooms::RoomStateCollection rooms;
    Game::Core::ServiceRoomHandler handler{rooms, money};
    MissionContext context;
};

}  // namespace MissionsTests
