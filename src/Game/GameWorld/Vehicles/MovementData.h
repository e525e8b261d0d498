// How a vehicle drives one way: the path (the world positions of an object's children, read when the move
// starts), the direction along it, the speed and the easing of the whole run.
#pragma once

#include <vector>

#include "engine/Core/Transform.h"
#include "engine/Math/Math.h"
#include "engine/Tween/Ease.h"

namespace Game::GameWorld::Vehicles {

struct MovementData {
    Engine::Transform* Path = nullptr;
    bool IsBackwards = false;
    float Speed = 10.0f;
    Engine::Ease EasyType = Engine::Ease::Linear;

    // The path's points in world space, in child order; empty without a path object.
    std::vector<Engine::Vector3> Points() const {
        std::vector<Engine::Vector3> points;
        if (!Path) return points;
        for (Engine::Transform* child : Path->Children()) points.push_back(child->Position());
        return points;
    }
};

}  // namespace Game::GameWorld::Vehicles
