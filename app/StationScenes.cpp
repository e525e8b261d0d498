// Scene registration for the executable and the figures of its run summary.
#include "app/StationScenes.h"

#include "Game/Acruals/SubsidyAccrual.h"
#include "Game/Acruals/TicketsAccrual.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/ServedVisitorsHandler.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Game/Scenes/DeptPointsLinks.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/HudComponents.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Game/Scenes/ScreenLinks.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"

namespace Station {

using Game::Core::Startup::StartupScenes;

std::shared_ptr<Engine::ComponentRegistry> MakeSceneRegistry() {
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    return registry;
}

void RegisterScenes(Engine::Runtime& runtime) {
    runtime.RegisterScene(StartupScenes::PreloadSceneIndex, "Preload", &StartupScenes::BuildPreloadScene);
    auto registry = MakeSceneRegistry();
    Engine::SceneFile layout = Engine::SceneFile::Load(kStationSceneName, registry);
    Engine::SceneFile screens = Engine::SceneFile::Load(Game::Scenes::kInterfaceSceneName, registry);
    Engine::SceneFile links = Engine::SceneFile::Load(Game::Scenes::kScreenLinksSceneName, registry);
    runtime.RegisterScene(StartupScenes::GameSceneIndex, "Game", [layout, screens, links](Engine::Scene& scene) {
        // The world first, then the screens over it, so what the game scene builds in code can find both.
        layout.Instantiate(scene);
        const std::vector<Engine::GameObject*> interfaceRoots = screens.Instantiate(scene);
        // The hourly pop-out announces the rooms' hourly profit.
        for (Engine::GameObject* object : scene.Objects())
            if (auto* subsidy = object->GetComponent<Game::Acruals::SubsidyAccrual>()) {
                Game::Scenes::JoinHourlyPopOuts(interfaceRoots, subsidy);
                break;
            }
        // The taps on rooms open the room screens, and the requirement panels lead back into the world.
        Game::Scenes::JoinRoomScreens(scene);
        links.Instantiate(scene);
        // A tap on a bus bay opens the departure points window, and its tabs turn the camera.
        Game::Scenes::JoinDeptPointsWindow(scene);
        // The game scene's start-up gathers the initializer's two passes from every object made so far, the
        // world's and the screens' alike, in creation order.
        StartupScenes::BuildGameScene(scene);
    });
}

void AddWorldSystems(Engine::Runtime& runtime) { Engine::NavigationSystem::AddTo(runtime); }

Engine::Json Summary(Engine::Runtime& runtime) {
    Engine::Json j;
    j["scene"] = runtime.ActiveScene().BuildIndex();
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    if (!gameInfo || !gameInfo->IsLoaded()) return j;
    auto& world = *gameInfo->World();
    auto& business = world.Business();
    int openRooms = 0;
    for (const auto& room : business.Rooms())
        if (room.IsOpen()) ++openRooms;
    j["money"] = world.Currency().Money().Value();
    j["gems"] = world.Currency().Gems().Value();
    j["reputation"] = world.Currency().Reputation().Value();
    j["prestige"] = business.Prestige().Value();
    j["openRooms"] = openRooms;
    // Visitors at the rooms' entrances, desks and contents, and those served since the world started.
    if (auto* rooms = runtime.FindFirstObjectOfType<Game::GameWorld::TotalRooms>()) {
        int inBuilding = 0;
        for (const auto* room : *rooms) inBuilding += room->VisitorCount();
        j["visitorsInBuilding"] = inBuilding;
    }
    if (auto* served = runtime.FindFirstObjectOfType<Game::GameWorld::ServedVisitorsHandler>())
        j["visitorsServed"] = served->ServedCount();
    // Buses that left, the passengers they carried and the ticket money paid into money since the world started.
    if (auto* points = runtime.FindFirstObjectOfType<Game::GameWorld::Departure::DeptPoints>()) {
        j["departuresMade"] = points->DeparturesMade();
        j["passengersCarried"] = points->PassengersCarried();
    }
    if (auto* tickets = runtime.FindFirstObjectOfType<Game::Acruals::TicketsAccrual>())
        j["ticketMoneyPaid"] = tickets->TotalPaid();
    return j;
}

std::string QuitSaveFailure() {
    const Game::Core::Saving::SavingGame* saving = Game::Core::Saving::SavingGame::Instance();
    return saving ? saving->QuitSaveFailure() : std::string();
}

}  // namespace Station
