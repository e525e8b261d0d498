// Binding the rooms, then restoring visitors and starting the clocks.
#include "Game/GameWorld/World.h"

#include <exception>
#include <stdexcept>

#include "Game/Core/GameInfo.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Game/Visitors/VisitorLoader.h"
#include "Kelbo/Initialization/Initializer.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/System/Log.h"

namespace Game::GameWorld {

using Kelbo::Initialization::Initializer;

World::~World() {
    StopWaiting();
}

void World::Init() {
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (gameInfo == nullptr || gameInfo->World() == nullptr)
        throw std::logic_error("World.Init: the game state is not loaded");
    if (_totalRooms) _totalRooms->Init(gameInfo->World()->Business().Rooms());
    if (!_isWaiting) {
        Initializer::Initialized.Add(this, &World::OnInitialized);
        _isWaiting = true;
    }
}

void World::OnDestroy() {
    StopWaiting();
}

void World::StopWaiting() {
    if (!_isWaiting) return;
    _isWaiting = false;
    Initializer::Initialized.Remove(this, &World::OnInitialized);
}

void World::OnInitialized() {
    StopWaiting();
    // However the save disagrees with the scene, the game must not be left frozen: the heartbeat and the clock
    // start even when the restore fails.
    if (_visitorLoader) {
        try {
            _visitorLoader->Load();
        } catch (const std::exception& e) {
            Engine::Log::Error("World: restoring the saved visitors failed: ", e.what());
        }
    }
    if (auto* ticker = Kelbo::Time::Timer::TimerTicker::Instance()) {
        ticker->SetActive(true);
    } else {
        Engine::Log::Warning("World: there is no TimerTicker; timers and the world clock stay still");
    }
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (gameInfo && gameInfo->TutorialInfo() && gameInfo->TutorialInfo()->IsTutorialCompleted() && gameInfo->World())
        gameInfo->World()->WorldTime().Start();
}

}  // namespace Game::GameWorld
