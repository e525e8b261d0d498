// Scene registration for the executable and the figures of its run summary.
#include "app/StationScenes.h"

#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/ScreenComponents.h"
#include "Kelbo/Initialization/Initializer.h"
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
    runtime.RegisterScene(StartupScenes::GameSceneIndex, "Game", [layout, screens](Engine::Scene& scene) {
        // The world first, then the screens over it, so what the game scene builds in code can find both.
        layout.Instantiate(scene);
        const std::vector<Engine::GameObject*> interfaceRoots = screens.Instantiate(scene);
        StartupScenes::BuildGameScene(scene);
        // The screens join the initializer's spread pass, which starts on the next frame.
        for (Engine::GameObject* root : scene.RootObjects())
            if (auto* initializer = root->GetComponent<Kelbo::Initialization::Initializer>())
                initializer->SetThreadInitializationComponents(
                    Game::Scenes::ThreadInitiationComponents(interfaceRoots));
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
    return j;
}

std::string QuitSaveFailure() {
    const Game::Core::Saving::SavingGame* saving = Game::Core::Saving::SavingGame::Instance();
    return saving ? saving->QuitSaveFailure() : std::string();
}

}  // namespace Station
