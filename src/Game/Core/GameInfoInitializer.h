// Runs the game scene's initializer once the game state exists.
#pragma once

#include "Kelbo/Initialization/Initializer.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Game::Core {

class GameInfo;

class GameInfoInitializer : public Engine::Component {
public:
    // Scene data: the scene's initializer.
    explicit GameInfoInitializer(Kelbo::Initialization::Initializer* initializer) : _initializer(initializer) {}

    // At creation: initialises at once when GameInfo is loaded, otherwise as soon as it is.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameInfoLoaded();
    void RunInitializer();

    Engine::Ref<Kelbo::Initialization::Initializer> _initializer;
    Engine::Ref<GameInfo> _gameInfo;
    bool _isWaiting = false;
};

}  // namespace Game::Core
