// Activates scene objects when the initializer's immediate list reaches it: components that read bound state when
// they are created (a room's opener, the served-visitors handler, the spawner) sit under objects kept inactive
// in the scene until the binding before it in the list has run.
#pragma once

#include <vector>

#include "Kelbo/Initialization/IInitiation.h"
#include "engine/Core/Component.h"

namespace Engine {
class GameObject;
}

namespace Kelbo::Initialization {

class ObjectActivator : public Engine::Component, public IInitiation {
public:
    // Scene data.
    void SetObjects(std::vector<Engine::GameObject*> objects) { _objects = std::move(objects); }

    void Init() override;

private:
    std::vector<Engine::GameObject*> _objects;
};

}  // namespace Kelbo::Initialization
