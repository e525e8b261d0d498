// The preload scene's start: frame pacing, then the switch to the game scene once the game state is loaded.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Game::Core {
class GameInfo;
}

namespace Preloading {

namespace UI {
class PreloadWindow;
}

class Preload : public Engine::Component {
public:
    static constexpr int VSyncCount = 0;
    static constexpr int TargetFrameRate = 60;

    // Scene data: the window that runs the switch.
    explicit Preload(UI::PreloadWindow* preloadWindow) : _preloadWindow(preloadWindow) {}

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameInfoLoaded();
    void StartSwitch();

    Engine::Ref<UI::PreloadWindow> _preloadWindow;
    Engine::Ref<Game::Core::GameInfo> _gameInfo;
    bool _isWaiting = false;
};

}  // namespace Preloading
