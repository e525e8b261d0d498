// The content of the two start-up scenes: the preload scene (build index 0) and the game scene (build index 1).
#pragma once

#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"

namespace Game::Core::Startup {

class StartupScenes {
public:
    static constexpr int PreloadSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;

    // GameInfo, the settings and the heartbeat (kept alive across the switch), the save loader's stand-in, the
    // preload interface with its window (kept alive until it closes) and Preload.
    static void BuildPreloadScene(Engine::Scene& scene);
    // The initializer with its two lists and GameInfoInitializer, the heartbeat's start-up step and Container.
    static void BuildGameScene(Engine::Scene& scene);
    // Both, by build index.
    static void Register(Engine::Runtime& runtime);
};

}  // namespace Game::Core::Startup
