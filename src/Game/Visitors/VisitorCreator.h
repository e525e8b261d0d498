// Takes visitors from the object pool: a random one of the visitor templates, placed under the visitors' parent.
#pragma once

#include <string>
#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Math/Math.h"

namespace Engine {
class GameObject;
class ObjectPool;
}  // namespace Engine

namespace Game::Visitors {

namespace Common {
class Visitor;
}

class VisitorCreator : public Kelbo::Common::SingletonBehaviour<VisitorCreator> {
public:
    // Scene data: the pool, the ids of its visitor templates (one or more per visitor kind) and the parent of
    // every spawned visitor, whose position is the default spawn position.
    void SetPool(Engine::ObjectPool* pool) { _pool = pool; }
    void SetTemplates(std::vector<std::string> templates) { _templates = std::move(templates); }
    void SetParentVisitors(Engine::GameObject* parent) { _parentVisitors = parent; }
    const std::vector<std::string>& Templates() const { return _templates; }

    // A visitor at the parent's position.
    Common::Visitor* GetRandom();
    // A uniformly drawn template spawned at the position, with no rotation.
    Common::Visitor* GetRandom(Engine::Vector3 position);

private:
    Engine::ObjectPool* _pool = nullptr;
    std::vector<std::string> _templates;
    Engine::GameObject* _parentVisitors = nullptr;
};

}  // namespace Game::Visitors
