// World start-up: binds every scene room to its state when the scene's initializer runs its immediate list; once
// the scene is initialised it restores the saved visitors, switches the heartbeat on and, when the tutorial is
// complete, starts the world clock (otherwise the tutorial starts it when it ends).
#pragma once

#include "Kelbo/Initialization/IInitiation.h"
#include "engine/Core/Component.h"

namespace Game::Visitors {
class VisitorLoader;
}

namespace Game::GameWorld {

class TotalRooms;

class World : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    ~World() override;

    // Scene data.
    void SetTotalRooms(TotalRooms* rooms) { _totalRooms = rooms; }
    void SetVisitorLoader(Game::Visitors::VisitorLoader* loader) { _visitorLoader = loader; }

    void Init() override;
    void OnDestroy() override;

private:
    void OnInitialized();
    void StopWaiting();

    TotalRooms* _totalRooms = nullptr;
    Game::Visitors::VisitorLoader* _visitorLoader = nullptr;
    bool _isWaiting = false;
};

}  // namespace Game::GameWorld
