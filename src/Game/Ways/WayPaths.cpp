// Paths of cached ways and selectors.
#include "Game/Ways/WayPaths.h"

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scenes/SceneLoader.h"
#include "engine/System/Log.h"

namespace Game::Ways {

namespace {

// Turns scene points into navigation paths: Legs calls Between for each neighbouring pair, and
// Between asks the navigation system of the owner's runtime, then logs a result that is not
// complete in the words StatusName gives.
const char* StatusName(Engine::NavMeshPathStatus status) {
    switch (status) {
        case Engine::NavMeshPathStatus::PathComplete:
            return "complete";
        case Engine::NavMeshPathStatus::PathPartial:
            return "partial";
        case Engine::NavMeshPathStatus::PathInvalid:
            return "invalid";
    }
    return "unknown";
}

}  // namespace

Engine::NavMeshPath WayPaths::Between(const Engine::Component& owner, const Engine::Transform& from,
                                      const Engine::Transform& to, const std::string& what) {
    Engine::NavMeshPath path;
    // Without a navigation system the path keeps the status it was constructed with, and the check
    // below judges it like a computed one.
    if (Engine::NavigationSystem* navigation = Engine::NavigationSystem::Of(&owner.runtime()))
        navigation->CalculatePath(from.Position(), to.Position(), path);
    if (path.status() != Engine::NavMeshPathStatus::PathComplete)
        Engine::Log::Warning("cached path ", what, " of '", Engine::SceneLoader::PathOf(&owner.gameObject()), "' is ",
                             StatusName(path.status()), ": visitors sent along it will not arrive");
    return path;
}

std::vector<Engine::NavMeshPath> WayPaths::Legs(const Engine::Component& owner,
                                                const std::vector<Engine::Transform*>& points) {
    std::vector<Engine::NavMeshPath> legs;
    // Fewer than two points make no leg. Returning here also keeps the unsigned size() - 1 below
    // from wrapping round on an empty list.
    if (points.size() < 2) return legs;
    legs.reserve(points.size() - 1);
    // Leg i runs from point i to point i + 1, so 4 points give legs 0, 1 and 2. The points are
    // dereferenced unchecked, so none may be null.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        legs.push_back(Between(owner, *points[i], *points[i + 1], "of leg " + std::to_string(i)));
    return legs;
}

}  // namespace Game::Ways
