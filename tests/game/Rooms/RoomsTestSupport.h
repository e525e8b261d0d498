// Test helpers for rooms: small configurations built in code and a runtime with a running heartbeat.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Rooms/Data/RoomConfig.h"
#include "Game/Core/World/Rooms/Data/RoomStateCollectionData.h"
#include "Game/Improved/Data/ImprovedConfig.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "support/SimulatedRun.h"

namespace RoomsTests {

using Game::Core::World::Rooms::Data::RoomConfig;
using Game::Improved::Data::ImprovedBonusType;
using Game::Improved::Data::ImprovedConfig;
using Game::Improved::Data::LevelUpgradableData;

// An improvable object with the figures that matter to a test; the rest stays at defaults.
inline ImprovedConfig Object(int id, ImprovedBonusType type, double bonus, double increaseBonus = 0.0,
                             int startLevel = 0, int maximumLevel = 10) {
    ImprovedConfig c;
    c.Id = id;
    c.Name = "object." + std::to_string(id);
    c.BonusType = type;
    c.Bonus = bonus;
    c.IncreaseBonus = increaseBonus;
    c.InteractTime = 5.0;
    c.UpgradeLevelData = LevelUpgradableData{100.0, 1.5, startLevel, maximumLevel};
    return c;
}

inline ImprovedConfig Place(int id, int points, double interactTime, double increaseTime = 0.0, int startLevel = 0,
                            int maximumLevel = 10) {
    ImprovedConfig c = Object(id, ImprovedBonusType::ServiceTime, 0.0, 0.0, startLevel, maximumLevel);
    c.PointsCount = points;
    c.InteractTime = interactTime;
    c.IncreaseInteractTime = increaseTime;
    return c;
}

inline ImprovedConfig WithEnergy(ImprovedConfig c, int energy, int increaseEnergy) {
    c.Energy = energy;
    c.IncreaseEnergy = increaseEnergy;
    return c;
}

// A room whose improvement (of the given profit type and bonus) starts at startLevel.
inline RoomConfig Room(int id, ImprovedBonusType type, int improvementStart = 0, double improvementBonus = 0.0) {
    RoomConfig r;
    r.Id = id;
    r.Name = "room." + std::to_string(id);
    r.OpenPrice = 100.0;
    r.OpenTime = 10;
    r.RequiredRoomId = -1;
    r.Improvement = Object(1, type, improvementBonus, 0.0, improvementStart, 10);
    return r;
}

// The game's heartbeat in a runtime of its own, switched on, in frames of 0.05 s (one heartbeat each) with the
// wall clock moving the same, from noon (UTC).
class HeartbeatFixture : public TestSupport::SimulatedRunTest {
protected:
    HeartbeatFixture() : SimulatedRunTest({.delta = 0.05}) {}
    void SetUp() override {
        ticker = runtime.CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
    }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
};

}  // namespace RoomsTests
