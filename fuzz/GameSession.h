// What the preload scene holds while the game state is built, in one runtime of its own.
#pragma once

#include "Game/Core/GameInfo.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"

namespace Fuzz {

// Builds the objects in a runtime that the session owns, GameInfo first because RewardAccrual is
// constructed with a pointer to it. The game settings are reset before anything is created and
// again at the end, while the runtime still exists, since a destructor's body runs before the
// members are destroyed.
struct GameSession {
    GameSession() {
        Kelbo::Settings::GameSettings::ResetForTests();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<Game::Core::GameInfo>();
        runtime.CreateObject("RewardAccrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>(gameInfo);
        runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
    }
    ~GameSession() { Kelbo::Settings::GameSettings::ResetForTests(); }
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    Engine::Runtime runtime;
    // Points to a component created in the runtime; not deleted here.
    Game::Core::GameInfo* gameInfo = nullptr;
};

}  // namespace Fuzz
