// The game scene as the game builds it from its three files: the station's world, the interface over it, and the
// links that refer to both. The game and the tests that play the whole scene build it through here, so they
// cannot drift apart in its order.
#pragma once

#include <memory>

#include "engine/Scenes/SceneFile.h"

namespace Engine {
class ComponentRegistry;
class Scene;
}  // namespace Engine

namespace Game::Scenes {

inline constexpr const char* kStationSceneName = "Station";

struct GameSceneFiles {
    Engine::SceneFile world;
    Engine::SceneFile screens;
    Engine::SceneFile links;

    // Reads and checks the three files; a fault names the file and the object.
    static GameSceneFiles Load(const std::shared_ptr<Engine::ComponentRegistry>& registry);
};

// What the joins between the world and the screens found.
struct GameSceneJoins {
    bool roomScreens = false;
    bool deptPoints = false;
};

// The world first, then the screens over it, the joins and the links, then the initializer's passes over every
// object made, in creation order.
GameSceneJoins BuildGameScene(const GameSceneFiles& files, Engine::Scene& scene);

}  // namespace Game::Scenes
