// Scene registration for the executable and the figures of its run summary.
#include "app/StationScenes.h"

#include "Game/Acruals/TicketsAccrual.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/GameWorld/ServedVisitorsHandler.h"
#include "Game/GameWorld/TotalRooms.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/GameScene.h"
#include "engine/Core/Scene.h"
#include "engine/Core/Time.h"
#include "engine/Scenes/EngineComponents.h"

namespace Station {

using Game::Core::Startup::StartupScenes;

// Connects the game's scenes to a runtime at the start of a run and reads the run's figures back
// at its end. The scene files are loaded against a registry holding both the engine's and the
// game's components, and the loaded files then travel inside the builder registered for the game
// scene. Summary searches the live runtime, so it has to be called while that runtime still
// exists; main does so after Quit and before the runtime goes out of scope.
std::shared_ptr<Engine::ComponentRegistry> MakeSceneRegistry() {
    auto registry = std::make_shared<Engine::ComponentRegistry>();
    Engine::RegisterEngineComponents(*registry);
    Game::Scenes::RegisterGameComponents(*registry);
    return registry;
}

void RegisterScenes(Engine::Runtime& runtime) {
    runtime.RegisterScene(StartupScenes::PreloadSceneIndex, "Preload", &StartupScenes::BuildPreloadScene);
    Game::Scenes::GameSceneFiles files = Game::Scenes::GameSceneFiles::Load(MakeSceneRegistry());
    // The builder captures the files by value because the local variable is gone by the time the
    // scene is loaded.
    runtime.RegisterScene(StartupScenes::GameSceneIndex, "Game",
                          [files](Engine::Scene& scene) { Game::Scenes::BuildGameScene(files, scene); });
}

void AddWorldSystems(Engine::Runtime& runtime) { Engine::NavigationSystem::AddTo(runtime); }

Engine::Json Summary(Engine::Runtime& runtime) {
    Engine::Json j;
    j["scene"] = runtime.ActiveScene().BuildIndex();
    Game::Core::GameInfo* gameInfo = Game::Core::GameInfo::Instance();
    // A run that stops before the game state is loaded reports just "scene". The other keys are
    // then absent, not zero, and World() is not touched.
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
        // A missing TotalRooms leaves the key out, while 0 means that the rooms were counted and
        // held nobody. The lookups below follow the same rule, each on its own.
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
    // With no SavingGame instance the text is empty, which main takes as no failure; a non-empty
    // text makes it exit with code 4.
    return saving ? saving->QuitSaveFailure() : std::string();
}

}  // namespace Station
