// Stands in for the world's start-up step until the world scene exists: switches the heartbeat on once the game
// scene is initialised.
#pragma once

#include "engine/Core/Component.h"

namespace Game::Core::Startup {

class HeartbeatStarter : public Engine::Component {
public:
    // Listens from its creation, so it is there before the initializer's spread pass can end.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitialized();

    bool _isWaiting = false;
};

}  // namespace Game::Core::Startup
