#include "Game/Scenes/GameScene.h"

#include <vector>

#include "Game/Acruals/SubsidyAccrual.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/Scenes/DeptPointsLinks.h"
#include "Game/Scenes/HudComponents.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Game/Scenes/ScreenLinks.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Scene.h"

namespace Game::Scenes {

GameSceneFiles GameSceneFiles::Load(const std::shared_ptr<Engine::ComponentRegistry>& registry) {
    return {Engine::SceneFile::Load(kStationSceneName, registry),
            Engine::SceneFile::Load(kInterfaceSceneName, registry),
            Engine::SceneFile::Load(kScreenLinksSceneName, registry)};
}

GameSceneJoins BuildGameScene(const GameSceneFiles& files, Engine::Scene& scene) {
    files.world.Instantiate(scene);
    const std::vector<Engine::GameObject*> interfaceRoots = files.screens.Instantiate(scene);
    // The hourly pop-out announces the rooms' hourly profit.
    for (Engine::GameObject* object : scene.Objects())
        if (auto* subsidy = object->GetComponent<Game::Acruals::SubsidyAccrual>()) {
            JoinHourlyPopOuts(interfaceRoots, subsidy);
            break;
        }
    GameSceneJoins joins;
    // The taps on rooms open the room screens, and the requirement panels lead back into the world.
    joins.roomScreens = JoinRoomScreens(scene);
    files.links.Instantiate(scene);
    // A tap on a bus bay or a departure board opens the departure points window, and its tabs turn the camera.
    joins.deptPoints = JoinDeptPointsWindow(scene);
    Game::Core::Startup::StartupScenes::BuildGameScene(scene);
    return joins;
}

}  // namespace Game::Scenes
