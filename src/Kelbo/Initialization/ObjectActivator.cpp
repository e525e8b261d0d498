// Deferred activation of scene objects.
#include "Kelbo/Initialization/ObjectActivator.h"

#include "engine/Core/GameObject.h"

namespace Kelbo::Initialization {

void ObjectActivator::Init() {
    for (Engine::GameObject* object : _objects)
        if (Engine::IsAlive(object)) object->SetActive(true);
}

}  // namespace Kelbo::Initialization
