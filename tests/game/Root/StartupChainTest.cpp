// The start-up chain over the registered scenes, stepped frame by frame: preload, the state built, the background
// load held until the fade, the game scene's initialisation, the preload interface closing and the heartbeat.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Game/Core/GameInfoInitializer.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/GameContainer/Container.h"
#include "Kelbo/Common/DontDestroyOnLoad.h"
#include "Kelbo/Initialization/IInitiation.h"
#include "Kelbo/Initialization/Initializer.h"
#include "Preloading/Preload.h"
#include "Preloading/UI/PreloadWindow.h"
#include "Saving/FileWorker.h"
#include "engine/Core/Application.h"
#include "engine/UI/Image.h"
#include "game/Departure/DepartureTestSupport.h"
#include "game/Root/RootTestSupport.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace RootTests {
namespace {

using Game::Core::Startup::StartupScenes;
using Kelbo::Initialization::Initializer;
using Preloading::UI::PreloadWindow;

constexpr float Frame = 1.0f / 60.0f;

class StartupChainTest : public ::testing::Test {
protected:
    StartupChainTest() {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Application::SetVSyncCount(1);
        StartupScenes::Register(runtime);
        initializedToken = Initializer::Initialized.Add([this] { initializedAtFrame = Engine::Time::FrameCount(); });
    }
    ~StartupChainTest() override {
        Initializer::Initialized.Remove(initializedToken);
        Kelbo::Settings::GameSettings::ResetForTests();
    }

    FixedClock clock;
    SaveFlowTests::DataFolder dataFolder;  // the save loader reads and writes the saves there
    Engine::Runtime runtime;
    Engine::EventToken initializedToken = 0;
    std::int64_t initializedAtFrame = -1;
};

TEST_F(StartupChainTest, PreloadHandsOverToTheInitialisedGameScene) {
    runtime.LoadScene(StartupScenes::PreloadSceneIndex);
    EXPECT_EQ(Engine::Application::VSyncCount(), 0);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);

    // Every object of the scene is created, also those after the ones that are kept alive.
    for (Engine::GameObject* object : runtime.PersistentScene().Objects())
        for (const auto& component : object->AllComponents()) EXPECT_TRUE(component->HasAwoken()) << object->Name();
    for (Engine::GameObject* object : runtime.ActiveScene().Objects())
        for (const auto& component : object->AllComponents()) EXPECT_TRUE(component->HasAwoken()) << object->Name();

    GameInfo* gameInfo = GameInfo::Instance();
    ASSERT_NE(gameInfo, nullptr);
    auto* ticker = Kelbo::Time::Timer::TimerTicker::Instance();
    Engine::Ref<PreloadWindow> window(runtime.FindFirstObjectOfType<PreloadWindow>());
    ASSERT_TRUE(window);
    const void* windowAddress = window.Get();
    std::shared_ptr<Engine::AsyncOperation> load;
    Engine::Ref<Engine::GameObject> preloadInterface(runtime.PersistentScene().RootObjects().back());
    ASSERT_EQ(preloadInterface->Name(), "PreloadInterface");
    auto* background = preloadInterface->GetComponentInChildren<Engine::Image>();
    ASSERT_NE(background, nullptr);
    EXPECT_FALSE(gameInfo->IsLoaded());  // the save loader reads the save files first

    int loaded = 0;
    gameInfo->Loaded.Add([&] { ++loaded; });
    std::int64_t loadedAt = -1, gameSceneAt = -1, interfaceGoneAt = -1;
    float alphaAtSwitch = -1;
    bool heartbeatBeforeInitialized = false;
    for (int frame = 0; frame < 600 && interfaceGoneAt < 0; ++frame) {
        Kelbo::Saving::FileWorker::WaitIdle();
        runtime.Step(Frame);
        const std::int64_t now = Engine::Time::FrameCount();
        if (loadedAt < 0 && gameInfo->IsLoaded()) loadedAt = now;
        if (gameSceneAt < 0 && runtime.ActiveScene().BuildIndex() == StartupScenes::GameSceneIndex) {
            gameSceneAt = now;
            alphaAtSwitch = background->Alpha();
        }
        if (!load && window) load = window->SceneLoad();
        if (initializedAtFrame < 0 && ticker->IsActive()) heartbeatBeforeInitialized = true;
        if (!preloadInterface) interfaceGoneAt = now;
    }

    EXPECT_EQ(loaded, 1);  // once, in the first frames
    EXPECT_GT(loadedAt, 0);
    ASSERT_GT(gameSceneAt, 0) << "the game scene never activated";
    // The wait of a second, the held load and the quarter second before the fade, then the whole fade.
    EXPECT_GE(gameSceneAt, loadedAt + 60 + 15 + 30);
    EXPECT_FLOAT_EQ(alphaAtSwitch, 1.0f);
    ASSERT_NE(load, nullptr);
    EXPECT_TRUE(load->IsDone());
    ASSERT_GT(initializedAtFrame, gameSceneAt);
    EXPECT_FALSE(heartbeatBeforeInitialized);
    EXPECT_TRUE(ticker->IsActive());
    // The interface closes (its fade out) only after the game scene was initialised.
    ASSERT_GT(interfaceGoneAt, initializedAtFrame) << "the preload interface stayed";

    // What the game scene uses survived the switch; what only the preload scene needed is gone.
    EXPECT_EQ(GameInfo::Instance(), gameInfo);
    EXPECT_TRUE(gameInfo->IsLoaded());
    EXPECT_EQ(Kelbo::Time::Timer::TimerTicker::Instance(), ticker);
    EXPECT_NE(Kelbo::Settings::GameSettings::Instance(), nullptr);
    EXPECT_NE(Game::GameContainer::Container::Instance(), nullptr);
    EXPECT_EQ(runtime.FindFirstObjectOfType<Preloading::Preload>(), nullptr);
    EXPECT_EQ(runtime.FindFirstObjectOfType<PreloadWindow>(), nullptr);
    EXPECT_FALSE(window);
    EXPECT_FALSE(Initializer::Initialized.HasReceiver(windowAddress));

    // The game runs on: the heartbeat ticks and the state is there to save.
    int ticks = 0;
    ticker->Tick.Add([&] { ++ticks; });
    for (int i = 0; i < 60; ++i) runtime.Step(Frame);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(gameInfo->GetStateData().World.Business.Rooms.Content.size(),
              static_cast<std::size_t>(gameInfo->World()->Business().Rooms().Count()));
}

TEST_F(StartupChainTest, ABadContentFileStopsTheStartWithItsMessage) {
    const std::filesystem::path original = Engine::Resources::Root();
    DepartureTests::TempResourceRoot content;
    std::filesystem::copy(original, content.Path(), std::filesystem::copy_options::recursive);
    content.Write("Game/Visitors/9_Broken.json", R"({"Id": 1})");
    runtime.LoadScene(StartupScenes::PreloadSceneIndex);
    try {
        for (int frame = 0; frame < 10; ++frame) {
            Kelbo::Saving::FileWorker::WaitIdle();
            runtime.Step(Frame);
        }
        ADD_FAILURE() << "the start went on";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("9_Broken.json: visitor kind 1"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(GameInfo::Instance()->IsLoaded());
}

// The preload window's switch, watched from outside.
class SwitchTrigger : public ::testing::Test {
protected:
    SwitchTrigger() {
        Kelbo::Settings::GameSettings::ResetForTests();
        // The game scene is not needed here: an empty one stands in.
        runtime.RegisterScene(1, "Game", [](Engine::Scene&) {});
    }
    ~SwitchTrigger() override { Kelbo::Settings::GameSettings::ResetForTests(); }

    // The root and the settings, and a preload window (not yet a Preload).
    void BuildRoot() {
        runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<GameInfo>();
        Engine::GameObject* ui = runtime.CreateObject("PreloadInterface");
        auto* image = runtime.CreateObject("Background", ui)->AddComponent<Engine::Image>();
        window = ui->AddComponent<PreloadWindow>(image, ui);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step(Frame);
    }

    FixedClock clock;
    Engine::Runtime runtime;
    GameInfo* gameInfo = nullptr;
    PreloadWindow* window = nullptr;
};

TEST_F(SwitchTrigger, StartsAtOnceWhenTheRootIsAlreadyLoaded) {
    BuildRoot();
    gameInfo->Init(GameInfoStateData{});
    runtime.CreateObject("Preload")->AddComponent<Preloading::Preload>(window);
    Frames(60);  // one second
    ASSERT_NE(window->SceneLoad(), nullptr);
}

TEST_F(SwitchTrigger, OtherwiseWaitsForLoaded) {
    BuildRoot();
    runtime.CreateObject("Preload")->AddComponent<Preloading::Preload>(window);
    Frames(120);
    EXPECT_EQ(window->SceneLoad(), nullptr);
    EXPECT_EQ(gameInfo->Loaded.Count(), 1u);
    gameInfo->Init(GameInfoStateData{});
    EXPECT_TRUE(gameInfo->Loaded.Empty());  // it left at once
    Frames(60);
    ASSERT_NE(window->SceneLoad(), nullptr);
    EXPECT_FALSE(window->SceneLoad()->IsDone());
}

TEST_F(SwitchTrigger, APreloadDestroyedWhileWaitingLetsGo) {
    BuildRoot();
    auto* preload = runtime.CreateObject("Preload")->AddComponent<Preloading::Preload>(window);
    Engine::Destroy(&preload->gameObject());
    Frames(1);
    EXPECT_TRUE(gameInfo->Loaded.Empty());
    gameInfo->Init(GameInfoStateData{});
    Frames(90);
    EXPECT_EQ(window->SceneLoad(), nullptr);
}

// An immediate-list entry that records when it was initialised.
struct Entry : Engine::Component, Kelbo::Initialization::IInitiation {
    int calls = 0;
    void Init() override { ++calls; }
};

TEST(GameInfoInitializerTest, RunsTheInitializerOnceTheRootIsLoaded) {
    FixedClock clock;
    for (bool loadedFirst : {true, false}) {
        SCOPED_TRACE(loadedFirst ? "root loaded first" : "initializer first");
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::Runtime local;
        local.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        auto* root = local.CreateObject("GameInfo")->AddComponent<GameInfo>();
        if (loadedFirst) root->Init(GameInfoStateData{});
        Engine::GameObject* scene = local.CreateObject("GameInfoInitializer");
        auto* entry = local.CreateObject("Entry")->AddComponent<Entry>();
        auto* initializer = scene->AddComponent<Initializer>();
        initializer->SetInitializationComponents({entry});
        scene->AddComponent<Game::Core::GameInfoInitializer>(initializer);
        EXPECT_EQ(entry->calls, loadedFirst ? 1 : 0);
        if (!loadedFirst) root->Init(GameInfoStateData{});
        EXPECT_EQ(entry->calls, 1);
        EXPECT_TRUE(root->Loaded.Empty());
    }
    Kelbo::Settings::GameSettings::ResetForTests();
}

TEST(DontDestroyOnLoadTest, AMarkedObjectAndItsTreeOutliveTheSceneItCameFrom) {
    Engine::Runtime runtime;
    runtime.RegisterScene(0, "First", [](Engine::Scene& scene) {
        Engine::GameObject* root = scene.CreateObject("root");
        scene.CreateObject("child", root)->AddComponent<Kelbo::Common::DontDestroyOnLoad>();
        scene.CreateObject("plain")->AddComponent<Entry>();
    });
    runtime.RegisterScene(1, "Second", [](Engine::Scene&) {});
    runtime.LoadScene(0);
    const auto kept = runtime.PersistentScene().Objects();
    ASSERT_EQ(kept.size(), 2u);  // the marker's root comes along with the marked child
    EXPECT_EQ(kept[0]->Name(), "root");
    Engine::Ref<Engine::GameObject> plain(runtime.ActiveScene().Objects().at(0));
    // The objects after a kept one are still created.
    EXPECT_TRUE(plain->GetComponent<Entry>()->HasAwoken());
    runtime.LoadScene(1);
    EXPECT_FALSE(plain);
    EXPECT_EQ(runtime.PersistentScene().Objects().size(), 2u);
}

}  // namespace
}  // namespace RootTests
