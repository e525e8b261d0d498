// Test helpers for the game root: one run of the game (a runtime holding what the preload scene holds while the
// state is built), a fake wall clock, and figures read straight from the content files.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"
#include "engine/System/WallClock.h"
#include "support/SimulatedRun.h"

namespace RootTests {

using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;

// One run: its own runtime (so its own time since start and its own singletons) with the settings, the heartbeat
// and the root. Only one may exist at a time, as only one runtime may.
class Session {
public:
    Session() {
        Kelbo::Settings::GameSettings::ResetForTests();
        settings = runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        ticker = runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<GameInfo>();
    }
    ~Session() { Kelbo::Settings::GameSettings::ResetForTests(); }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Frames of dt until `seconds` of game time have passed.
    void Play(double seconds, float dt = 0.1f) { run.Run(seconds, dt); }

    // The wall clock and random source stay the test's (FixedClock below), shared by the runs one after another.
    TestSupport::SimulatedRun run{{.delta = 0.1, .ownClock = false, .ownRandom = false}};
    Engine::Runtime& runtime = run.runtime;
    Kelbo::Settings::GameSettings* settings = nullptr;
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    GameInfo* gameInfo = nullptr;
};

// A fixed wall clock for the life of the object.
class FixedClock {
public:
    explicit FixedClock(Engine::CivilTime utc = {2024, 3, 10, 9, 30, 0, 0})
        : clock(std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil(utc))) {
        Engine::WallClock::SetCurrent(clock);
    }
    ~FixedClock() { Engine::WallClock::SetCurrent(nullptr); }
    FixedClock(const FixedClock&) = delete;
    FixedClock& operator=(const FixedClock&) = delete;

    std::shared_ptr<Engine::FakeWallClock> clock;
};

// The assets of a content folder, as the files hold them.
inline std::vector<Engine::Json> Assets(const std::string& folder) {
    std::vector<Engine::Json> assets;
    for (const Engine::ResourceAsset& asset : Engine::Resources::LoadAll(folder)) assets.push_back(asset.json);
    return assets;
}

inline std::string Text(const GameInfoStateData& record) { return Engine::ToJsonText(record); }

}  // namespace RootTests
