// Runs the game scene's initializer once the game state exists.
#include "Game/Core/GameInfoInitializer.h"

#include "Game/Core/GameInfo.h"
#include "engine/System/Log.h"

namespace Game::Core {

// Awake either runs the scene's initializer at once or subscribes to GameInfo's Loaded event and
// leaves the run to the handler. The _isWaiting flag stands for that subscription, so OnDestroy
// detaches only when the event has not yet been handled.
void GameInfoInitializer::Awake() {
    GameInfo* gameInfo = GameInfo::Instance();
    if (!gameInfo) {
        Engine::Log::Error("GameInfoInitializer: there is no GameInfo; the game scene cannot be initialised");
        return;
    }
    if (gameInfo->IsLoaded()) {
        RunInitializer();
        return;
    }
    _gameInfo = gameInfo;
    _isWaiting = true;
    gameInfo->Loaded.Add(this, &GameInfoInitializer::OnGameInfoLoaded);
}

void GameInfoInitializer::OnDestroy() {
    if (!_isWaiting) return;
    _isWaiting = false;
    if (GameInfo* gameInfo = _gameInfo.Get()) gameInfo->Loaded.Remove(this, &GameInfoInitializer::OnGameInfoLoaded);
}

void GameInfoInitializer::OnGameInfoLoaded() {
    _isWaiting = false;
    // Leaving the event before the initializer runs makes this a one-time step: a later raise of
    // Loaded does not initialise the scene again.
    if (GameInfo* gameInfo = _gameInfo.Get()) gameInfo->Loaded.Remove(this, &GameInfoInitializer::OnGameInfoLoaded);
    RunInitializer();
}

void GameInfoInitializer::RunInitializer() {
    if (Kelbo::Initialization::Initializer* initializer = _initializer.Get()) {
        initializer->Init();
    } else {
        Engine::Log::Error("GameInfoInitializer: no initializer is set; the game scene cannot be initialised");
    }
}

}  // namespace Game::Core
