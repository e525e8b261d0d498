// Computing the paths that cached ways and selectors keep.
#pragma once

#include <string>
#include <vector>

#include "engine/Navigation/NavMeshPath.h"

namespace Engine {
class Component;
class Transform;
}  // namespace Engine

namespace Game::Ways {

class WayPaths {
public:
    WayPaths() = delete;

    // The path between two scene points over the whole mesh, kept whatever its status: a path that does not reach
    // its end is logged as a warning naming the owner, since a visitor sent along it never arrives.
    static Engine::NavMeshPath Between(const Engine::Component& owner, const Engine::Transform& from,
                                       const Engine::Transform& to, const std::string& what);
    // One path per leg of the points.
    static std::vector<Engine::NavMeshPath> Legs(const Engine::Component& owner,
                                                 const std::vector<Engine::Transform*>& points);
};

}  // namespace Game::Ways
