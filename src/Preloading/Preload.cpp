// The preload scene's start.
#include "Preloading/Preload.h"

#include "Game/Core/GameInfo.h"
#include "Preloading/UI/PreloadWindow.h"
#include "engine/Core/Application.h"
#include "engine/System/Log.h"

namespace Preloading {

// Sets the frame pacing, then starts the switch to the game scene, either at once or when GameInfo
// raises Loaded. The handler is bound only on the waiting path and _isWaiting records that, so the
// event and the destruction each unbind it at most once. Without a GameInfo an error is logged and
// nothing is started.
void Preload::Awake() {
    Engine::Application::SetVSyncCount(VSyncCount);
    Engine::Application::SetTargetFrameRate(TargetFrameRate);
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (!gameInfo) {
        Engine::Log::Error("Preload: there is no GameInfo in the scene; the game cannot start");
        return;
    }
    // Loaded may have been raised before this Awake, so waiting for it here could wait forever.
    if (gameInfo->IsLoaded()) {
        StartSwitch();
        return;
    }
    _gameInfo = gameInfo;
    _isWaiting = true;
    gameInfo->Loaded.Add(this, &Preload::OnGameInfoLoaded);
}

void Preload::OnDestroy() {
    if (!_isWaiting) return;
    _isWaiting = false;
    if (Game::Core::GameInfo* gameInfo = _gameInfo.Get()) gameInfo->Loaded.Remove(this, &Preload::OnGameInfoLoaded);
}

void Preload::OnGameInfoLoaded() {
    _isWaiting = false;
    if (Game::Core::GameInfo* gameInfo = _gameInfo.Get()) gameInfo->Loaded.Remove(this, &Preload::OnGameInfoLoaded);
    StartSwitch();
}

void Preload::StartSwitch() {
    if (UI::PreloadWindow* window = _preloadWindow.Get()) {
        window->LoadGameScene();
    } else {
        Engine::Log::Error("Preload: no preload window is set; the game scene is never loaded");
    }
}

}  // namespace Preloading
