// The navigation mesh of a scene load: once a file that declares navigation floors or obstacles is built, the
// runtime's navigation system rebuilds its mesh from every floor and obstacle of the loaded scenes, and each floor the
// file declared must have some walkable area; a load that fails keeps the previous mesh. Nothing is built when no
// navigation system serves the runtime.
#pragma once

#include <string>
#include <vector>

#include "engine/Core/Ref.h"

namespace Engine {

class NavFloor;
class NavObstacle;
class Runtime;

struct DeclaredNavigation {
    std::vector<Ref<NavFloor>> floors;
    std::vector<Ref<NavObstacle>> obstacles;

    bool Empty() const { return floors.empty() && obstacles.empty(); }
};

// Throws SceneFileError naming file, the floor's object and "NavFloor" when the mesh cannot be built or a declared
// floor has no walkable area.
void BuildSceneNavigation(Runtime* runtime, const std::string& file, const DeclaredNavigation& declared);

}  // namespace Engine
