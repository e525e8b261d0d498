// Building the navigation mesh after a scene file load.
#include "engine/Scenes/SceneNavigation.h"

#include "engine/Core/GameObject.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavObstacle.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Scenes/SceneFileError.h"
#include "engine/Scenes/SceneLoader.h"

namespace Engine {

void BuildSceneNavigation(Runtime* runtime, const std::string& file, const DeclaredNavigation& declared) {
    if (declared.Empty()) return;
    NavigationSystem* navigation = NavigationSystem::Of(runtime);
    if (!navigation) return;

    // Floors that take part: live, enabled and on objects active in the hierarchy, as the build sees them.
    std::vector<NavFloor*> floors;
    for (const Ref<NavFloor>& ref : declared.floors) {
        NavFloor* floor = ref.Get();
        if (floor && floor->Enabled() && floor->gameObject().ActiveInHierarchy()) floors.push_back(floor);
    }
    auto checkFloors = [&] {
        for (NavFloor* floor : floors)
            if (!navigation->HasWalkableArea(NavigationSystem::ShapeOf(*floor)))
                throw SceneFileError(file, SceneLoader::PathOf(&floor->gameObject()), "NavFloor.size",
                                     "no walkable area: the floor is narrower than an agent or covered by obstacles");
    };
    try {
        // A file that fails keeps the mesh the world had before it.
        navigation->BuildFromScenes(checkFloors);
    } catch (const NavMeshBuildError& e) {
        // Name the first floor of the file, or the first obstacle when the file brought only obstacles.
        std::string where;
        if (!floors.empty()) {
            where = SceneLoader::PathOf(&floors.front()->gameObject());
        } else {
            for (const Ref<NavObstacle>& obstacle : declared.obstacles)
                if (obstacle) {
                    where = SceneLoader::PathOf(&obstacle->gameObject());
                    break;
                }
        }
        throw SceneFileError(file, where, floors.empty() ? "NavObstacle" : "NavFloor.size", e.what());
    }
}

}  // namespace Engine
