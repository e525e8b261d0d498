// Picks the model and spawns it from the pool.
#include "Game/GameWorld/Buses/BusCreator.h"

#include <algorithm>
#include <string>

#include "Game/GameWorld/Buses/Bus.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/ObjectPool.h"

namespace Game::GameWorld::Buses {

// Resolves a requested id to a known bus model and spawns that model from the pool, using the id's
// decimal text as the pool id.
Bus* BusCreator::Get(int id, const Engine::Transform& start, Engine::GameObject* parent) {
    if (!_pool || _busTemplates.empty()) return nullptr;
    const bool known = std::find(_busTemplates.begin(), _busTemplates.end(), id) != _busTemplates.end();
    // With templates 3 and 5, id 5 spawns 5 and id 9 falls back to 3.
    const int model = known ? id : _busTemplates.front();
    Engine::GameObject* object = _pool->Spawn(std::to_string(model), start.Position(), start.Rotation(), parent);
    return object ? object->GetComponent<Bus>() : nullptr;
}

}  // namespace Game::GameWorld::Buses
