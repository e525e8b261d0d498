// The scene's source of buses: spawns the pooled model a route asks for at a position under a parent.
#pragma once

#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Math/Math.h"

namespace Engine {
class GameObject;
class ObjectPool;
class Transform;
}  // namespace Engine

namespace Game::GameWorld::Buses {

class Bus;

class BusCreator : public Kelbo::Common::SingletonBehaviour<BusCreator> {
public:
    // Scene data: the pool holding the bus models, and the models' ids in order (each the pool id of its
    // template, the first one the fallback).
    void SetPool(Engine::ObjectPool* pool) { _pool = pool; }
    Engine::ObjectPool* Pool() const { return _pool; }
    void SetBusTemplates(std::vector<int> ids) { _busTemplates = std::move(ids); }
    const std::vector<int>& BusTemplates() const { return _busTemplates; }

    // A bus of the model with this id, or of the first model when none has it, at the start's world position and
    // rotation under the parent. Null when there is no model at all.
    Bus* Get(int id, const Engine::Transform& start, Engine::GameObject* parent);

private:
    Engine::ObjectPool* _pool = nullptr;
    std::vector<int> _busTemplates;
};

}  // namespace Game::GameWorld::Buses
