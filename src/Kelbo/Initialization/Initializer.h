// Two-phase initialisation of the game scene: an immediate list at once, then a list spread over frames.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"

namespace Kelbo::Initialization {

class Initializer : public Engine::Component {
public:
    // Raised once the spread list is done, at least two frames after Init.
    inline static Engine::Event<> Initialized;

    // Scene data: the three lists, in the order they run.
    void SetInitializationComponents(std::vector<Engine::Component*> components);
    void SetThreadInitializationComponents(std::vector<Engine::Component*> components);
    void SetDestroyableComponents(std::vector<Engine::Component*> components);

    // Initialises the immediate list now, then starts the spread pass. A failing entry ends the pass there.
    void Init();
    // Tears down the destroyable list now, or spread over frames like the spread pass (and without an event).
    void Destroy();
    void DestroyAsync();

private:
    static constexpr double _maxDelay = 100.0;  // milliseconds of work between two yielded frames

    Engine::Routine ThreadInit();
    Engine::Routine ThreadDestroy();

    std::vector<Engine::Ref<Engine::Component>> _initializationComponents;
    std::vector<Engine::Ref<Engine::Component>> _threadInitializationComponents;
    std::vector<Engine::Ref<Engine::Component>> _destroyableComponents;
};

}  // namespace Kelbo::Initialization
