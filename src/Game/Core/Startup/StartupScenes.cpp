// The content of the two start-up scenes.
#include "Game/Core/Startup/StartupScenes.h"

#include <algorithm>
#include <vector>

#include "Game/Core/GameInfo.h"
#include "Game/Core/GameInfoInitializer.h"
#include "Game/Core/Startup/HeartbeatStarter.h"
#include "Game/Core/Saving/SaveLoad.h"
#include "Game/Core/Saving/SavingGame.h"
#include "Game/GameContainer/Container.h"
#include "Game/Handlers/ManagersHandler.h"
#include "Game/Handlers/TemporaryMoneyBonusHandler.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Common/DontDestroyOnLoad.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Initialization/Initializer.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "Kelbo/UI/Windows/Animations/EmergenceWindowAnimation.h"
#include "OnlineServices/GameServices.h"
#include "Preloading/Preload.h"
#include "Kelbo/UI/Windows/WindowActivity.h"
#include "Preloading/UI/PreloadWindow.h"
#include "engine/Input/EventSystem.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace Game::Core::Startup {

namespace {

using Kelbo::Common::DontDestroyOnLoad;

// A rectangle that fills its parent.
Engine::GameObject* FullScreen(Engine::Scene& scene, const char* name, Engine::GameObject* parent) {
    Engine::GameObject* object = scene.CreateObject(name, parent);
    Engine::RectTransform* rect = object->AddComponent<Engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    return object;
}

}  // namespace

void StartupScenes::BuildPreloadScene(Engine::Scene& scene) {
    // Taps and clicks reach the scene's widgets only through an event system of its own.
    scene.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    // What the state tree needs while it is built comes first, so it has woken before anything asks for it.
    Engine::GameObject* gameInfo = scene.CreateObject("GameInfo");
    GameInfo* root = gameInfo->AddComponent<GameInfo>();
    gameInfo->AddComponent<DontDestroyOnLoad>();

    // The store pays through it, so it exists before the tree is built.
    Engine::GameObject* rewards = scene.CreateObject("RewardAccrual");
    rewards->AddComponent<Purchasing::Reward::RewardAccrual>(root);
    rewards->AddComponent<DontDestroyOnLoad>();

    Engine::GameObject* settings = scene.CreateObject("GameSettings");
    settings->AddComponent<Kelbo::Settings::GameSettings>();
    settings->AddComponent<DontDestroyOnLoad>();

    // Off until the game scene is initialised.
    Engine::GameObject* heartbeat = scene.CreateObject("TimerTicker");
    heartbeat->AddComponent<Kelbo::Time::Timer::TimerTicker>();
    heartbeat->AddComponent<DontDestroyOnLoad>();

    // The sign-in first, so the save loader finds it; the game scene saves through all three.
    Engine::GameObject* services = scene.CreateObject("GameServices");
    auto* gameServices = services->AddComponent<Kelbo::OnlineServices::GameServices>();
    services->AddComponent<DontDestroyOnLoad>();
    Engine::GameObject* saving = scene.CreateObject("SaveLoad");
    auto* saveLoad = saving->AddComponent<Saving::SaveLoad>(gameServices, root);
    saving->AddComponent<Saving::SavingGame>(root, saveLoad);
    saving->AddComponent<DontDestroyOnLoad>();

    // The preload interface covers the game scene until the game scene is initialised, so it is kept alive too.
    Engine::GameObject* interfaceRoot = FullScreen(scene, "PreloadInterface", nullptr);
    Engine::Canvas* canvas = interfaceRoot->AddComponent<Engine::Canvas>();
    canvas->SetSortingOrder(100);
    interfaceRoot->AddComponent<DontDestroyOnLoad>();
    Engine::GameObject* windowObject = FullScreen(scene, "PreloadWindow", interfaceRoot);
    Engine::CanvasGroup* group = windowObject->AddComponent<Engine::CanvasGroup>();
    Engine::GameObject* backgroundObject = FullScreen(scene, "Background", windowObject);
    Engine::Image* background = backgroundObject->AddComponent<Engine::Image>();
    background->SetColor({0.08f, 0.11f, 0.16f, 0.0f});  // faded in before the switch
    windowObject->AddComponent<Kelbo::UI::Windows::Animations::EmergenceWindowAnimation>(group, nullptr);
    auto* window = windowObject->AddComponent<Preloading::UI::PreloadWindow>(background, interfaceRoot);

    scene.CreateObject("Preload")->AddComponent<Preloading::Preload>(window);
}

void StartupScenes::BuildGameScene(Engine::Scene& scene) {
    scene.CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    // The back key (Escape on the desktop) closes the window opened last.
    scene.CreateObject("WindowActivity")->AddComponent<Kelbo::UI::Windows::WindowActivity>()->SetIsActive(true);
    // Listening before the initializer can finish.
    scene.CreateObject("Heartbeat")->AddComponent<HeartbeatStarter>();
    scene.CreateObject("Container")->AddComponent<GameContainer::Container>();
    scene.CreateObject("ManagersHandler")->AddComponent<Handlers::ManagersHandler>();
    scene.CreateObject("TemporaryMoneyBonusHandler")->AddComponent<Handlers::TemporaryMoneyBonusHandler>();

    // The scene's objects made before this (the world's layout) join the two lists in creation order, so the
    // world binds its rooms before whatever the layout activates after the binding.
    std::vector<Engine::Component*> immediate;
    std::vector<Engine::Component*> spread;
    for (Engine::GameObject* object : scene.Objects()) {
        for (const auto& component : object->AllComponents()) {
            if (dynamic_cast<Kelbo::Initialization::IInitiation*>(component.get())) immediate.push_back(component.get());
            if (dynamic_cast<Kelbo::Initialization::IThreadInitiation*>(component.get()))
                spread.push_back(component.get());
        }
    }
    auto byCreation = [](const Engine::Component* a, const Engine::Component* b) { return a->Order() < b->Order(); };
    std::stable_sort(immediate.begin(), immediate.end(), byCreation);
    std::stable_sort(spread.begin(), spread.end(), byCreation);

    Engine::GameObject* initialization = scene.CreateObject("GameInfoInitializer");
    auto* initializer = initialization->AddComponent<Kelbo::Initialization::Initializer>();
    initializer->SetInitializationComponents(std::move(immediate));
    initializer->SetThreadInitializationComponents(std::move(spread));
    initialization->AddComponent<GameInfoInitializer>(initializer);
}

void StartupScenes::Register(Engine::Runtime& runtime) {
    runtime.RegisterScene(PreloadSceneIndex, "Preload", &StartupScenes::BuildPreloadScene);
    runtime.RegisterScene(GameSceneIndex, "Game", &StartupScenes::BuildGameScene);
}

}  // namespace Game::Core::Startup
