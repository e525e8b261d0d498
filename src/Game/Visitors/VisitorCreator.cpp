// Visitors from the pool.
#include "Game/Visitors/VisitorCreator.h"

#include <stdexcept>

#include "Game/Visitors/Common/Visitor.h"
#include "Kelbo/Common/Extensions/ListExtension.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "engine/World/ObjectPool.h"

namespace Game::Visitors {

// Draws a template id at random and has the pool spawn it under the visitors' parent. A null pool,
// an empty template list or a template without a Visitor throws std::logic_error, so callers never
// get null back. With no parent set, the default position is a value-initialised vector.
Common::Visitor* VisitorCreator::GetRandom() {
    return GetRandom(_parentVisitors ? _parentVisitors->transform().Position() : Engine::Vector3{});
}

Common::Visitor* VisitorCreator::GetRandom(Engine::Vector3 position) {
    if (_pool == nullptr || _templates.empty()) throw std::logic_error("VisitorCreator has no visitor templates");
    const std::string id = Kelbo::Common::Extensions::ListExtension::GetRandom(_templates);
    Engine::GameObject* object = _pool->Spawn(id, position, Engine::Quaternion::Identity(), _parentVisitors);
    auto* visitor = object->GetComponent<Common::Visitor>();
    if (visitor == nullptr) throw std::logic_error("the pool template " + id + " has no Visitor");
    return visitor;
}

}  // namespace Game::Visitors
