// The full station as the executable builds it (the real scene files and content, the same scene registration),
// from a save played past the tutorial: a frame with 100, 1,000 and 5,000 visitors walking, next to the bare
// navigation walking the same number of agents on the same mesh, and the simulated seconds a headless run plays
// per wall second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Game/Core/Saving/SaveLoadDataConvertor.h"
#include "Game/Core/Startup/StartupScenes.h"
#include "Game/Core/SystemInfo.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/Visitors/VisitorSender.h"
#include "Saving/FileSaveLoad.h"
#include "Saving/FileWorker.h"
#include "Saving/LocalSaveLoad.h"
#include "app/StationScenes.h"
#include "engine/Core/Application.h"
#include "engine/Core/Drivers.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Scene.h"
#include "engine/Navigation/NavFloor.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavObstacle.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Services/DesktopServices.h"
#include "engine/Services/Services.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"
#include "engine/System/Random.h"
#include "engine/System/WallClock.h"

namespace {

namespace fs = std::filesystem;
using Engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;

std::string ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "station-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? made : ".";
}

// A mid-game save: the tutorial done, the rooms the start opens plus the Coffee Corner, the first platform's route
// running, saved just now so the start pays no offline earnings.
Game::Core::Data::GameInfoStateData MidGameSave() {
    auto record = Game::Core::Saving::SaveLoadDataConvertor::GetDefaultData();
    record.IsNew = false;
    record.SystemInfo.IsNew = false;
    record.SystemInfo.Guid = "dddddddd-4444-4444-8444-dddddddddddd";
    record.SystemInfo.BundleVersionCode = Game::Core::SystemInfo::BundleVersionCode;
    record.SystemInfo.TotalPlayTime = 3 * 3600;
    record.SystemInfo.DateSaved = Engine::WallClock::ToFileTime(Engine::WallClock::Now());
    record.TutorialInfo.IsTutorialCompleted = true;
    Game::Core::World::Rooms::Data::RoomStateData cafe;
    cafe.Id = 101;
    cafe.Improvement = {1, 1};
    cafe.Service.Places = {{1, 1}, {2, 1}};
    cafe.Content.Content = {{1, 1}, {2, 1}, {3, 1}};
    record.World.Business.Rooms.Content.push_back(cafe);
    record.World.WorldTime.Value =
        Game::Core::World::WorldTime::ToStateValue(Engine::CivilTime{2024, 5, 1, 3, 0, 0, 0});
    return record;
}

// The executable's start on a scratch data folder holding the save, with the wall clock following the simulated
// time, run until the game scene is loaded. Only one runtime may exist at a time.
struct PlayedStation {
    std::string folder = ScratchFolder();
    std::shared_ptr<Engine::FakeWallClock> clock;
    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::HeadlessDriver> driver;

    PlayedStation() {
        Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
        Engine::Random::Seed(11);
        Engine::Application::SetPersistentDataPath(folder);
        Engine::Application::SetHeadless(true);
        if (!Kelbo::Saving::LocalSaveLoad<Game::Core::Data::GameInfoStateData>("saved.data.kelbo",
                                                                                 Kelbo::Saving::FileSaveLoad(folder))
                 .Save(MidGameSave()))
            throw std::runtime_error("the bench save could not be written in " + folder);
        clock = std::make_shared<Engine::FakeWallClock>(Engine::WallClock::Now());
        clock->SetSteady(0);
        Engine::WallClock::SetCurrent(clock);
        runtime = std::make_unique<Engine::Runtime>();
        Engine::DesktopServicesSettings services;
        services.dataFolder = folder;
        Engine::InstallDesktopServices(services);
        runtime->AddPhaseHook(Engine::FramePhase::Input, [] { Engine::Services::Poll(); });
        Station::AddWorldSystems(*runtime);
        Station::RegisterScenes(*runtime);
        runtime->LoadScene(0);
        driver = std::make_unique<Engine::HeadlessDriver>(*runtime);
        driver->FollowClock(clock);
        for (int i = 0; i < 60 * 60 && !InGame(); ++i) Frame();
        if (!InGame()) throw std::runtime_error("the game scene did not load");
        // A few seconds of play, so the start-up's one-off work is behind.
        for (int i = 0; i < 60 * 3; ++i) Frame();
    }
    ~PlayedStation() {
        runtime->Quit();
        for (int i = 0; i < 8 && Engine::MainThread::Drain() > 0; ++i) {
        }
        Kelbo::Saving::FileWorker::WaitIdle();
        Engine::Services::Reset();
        driver.reset();
        runtime.reset();
        Engine::WallClock::SetCurrent(nullptr);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }

    bool InGame() {
        auto* info = Game::Core::GameInfo::Instance();
        return runtime->ActiveScene().BuildIndex() == Game::Core::Startup::StartupScenes::GameSceneIndex && info &&
               info->IsLoaded();
    }
    // As the executable's headless loop: save files are finished before the frame.
    void Frame() {
        Kelbo::Saving::FileWorker::WaitIdle();
        driver->RunFrames(1);
    }
    Engine::NavigationSystem& Navigation() { return *Engine::NavigationSystem::Of(runtime.get()); }
};

// The station's floors and obstacles, kept from its first load for the bare navigation's mesh.
struct MeshShapes {
    std::vector<Engine::NavFloorShape> floors;
    std::vector<Engine::NavObstacleShape> obstacles;
};
MeshShapes& StationMesh() {
    static MeshShapes shapes;
    return shapes;
}

float YawOf(const Engine::Transform& t) {
    const Vector3 f = t.Rotation() * Vector3::Forward();
    if (f.x * f.x + f.z * f.z < 1e-12f) return 0;
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265358979f;
}

void KeepMesh(Engine::Runtime& runtime) {
    MeshShapes& shapes = StationMesh();
    if (!shapes.floors.empty()) return;
    for (Engine::NavFloor* floor : runtime.FindObjectsOfType<Engine::NavFloor>())
        if (floor->Enabled()) shapes.floors.push_back(Engine::NavigationSystem::ShapeOf(*floor));
    for (Engine::NavObstacle* obstacle : runtime.FindObjectsOfType<Engine::NavObstacle>()) {
        if (!obstacle->Enabled()) continue;
        const Engine::Transform& t = obstacle->transform();
        shapes.obstacles.push_back({t.TransformPoint(obstacle->Center()), obstacle->Size(), YawOf(t)});
    }
}

// Frames in each figure; one run of the function each, since only one station may be loaded at a time. With 0
// visitors added, the figure is the station's own frame with its few visitors of the save.
constexpr int kFrames = 120;

void BM_StationFrame(benchmark::State& state) {
    PlayedStation station;
    KeepMesh(*station.runtime);
    auto& nav = station.Navigation();
    auto* sender = station.runtime->FindFirstObjectOfType<Game::Visitors::VisitorSender>();
    if (!sender) {
        state.SkipWithError("the station has no visitor sender");
        return;
    }
    const auto wanted = static_cast<std::size_t>(state.range(0));
    const std::size_t before = nav.AgentCount();
    // Released onto the street's spawn ways as the game releases them, then walked for two seconds so their first
    // path searches are behind.
    while (nav.AgentCount() < before + wanted) sender->SendVisitor();
    for (int i = 0; i < 120; ++i) station.Frame();
    const std::size_t agents = nav.AgentCount();
    for (auto _ : state) station.runtime->Step(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["agents"] = static_cast<double>(agents);
    // Shows that the visitors are on their way, not standing: agents with a path still to walk.
    int walking = 0;
    for (Engine::NavMeshAgent* agent : station.runtime->FindObjectsOfType<Engine::NavMeshAgent>())
        if (agent->remainingDistance() > 0) ++walking;
    state.counters["walking"] = walking;
}
BENCHMARK(BM_StationFrame)->Arg(0)->Arg(100)->Arg(1000)->Arg(5000)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);

// The same number of agents on the station's mesh, nothing but the navigation stepping them; an agent that
// arrives is given its next destination, as a visitor asks for its next leg.
void BM_BareNavigationOnStationMesh(benchmark::State& state) {
    if (StationMesh().floors.empty()) {
        PlayedStation station;
        KeepMesh(*station.runtime);
    }
    Engine::Runtime runtime;
    auto& nav = Engine::NavigationSystem::AddTo(runtime);
    nav.Build(StationMesh().floors, StationMesh().obstacles);
    std::mt19937 random(12345);
    std::vector<Vector3> points;
    for (const auto& floor : StationMesh().floors) {
        std::uniform_real_distribution<float> x(-floor.size.x / 2, floor.size.x / 2), z(-floor.size.y / 2,
                                                                                           floor.size.y / 2);
        for (int i = 0; i < 64; ++i) {
            Vector3 onMesh;
            if (nav.SamplePosition({floor.center.x + x(random), floor.center.y, floor.center.z + z(random)}, onMesh))
                points.push_back(onMesh);
        }
    }
    if (points.empty()) {
        state.SkipWithError("no point found on the station's mesh");
        return;
    }
    std::size_t cursor = 0;
    auto next = [&] { return points[(cursor++ * 7919) % points.size()]; };
    std::vector<Engine::NavMeshAgent*> agents;
    for (int i = 0; i < state.range(0); ++i) {
        Engine::GameObject* o = runtime.CreateObject("Agent");
        o->transform().SetPosition(next());
        auto* agent = o->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(2.8f);
        agent->SetDestination(next());
        agents.push_back(agent);
    }
    auto frame = [&] {
        nav.Step(kDt);
        for (Engine::NavMeshAgent* a : agents)
            if (!a->pathPending() && a->remainingDistance() <= 0) a->SetDestination(next());
    };
    for (int i = 0; i < 120; ++i) frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["agents"] = static_cast<double>(nav.AgentCount());
}
BENCHMARK(BM_BareNavigationOnStationMesh)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(kFrames)
    ->Unit(benchmark::kMicrosecond);

// Each iteration plays a world minute of the headless run (60 s at 60 frames a second), as the executable's loop
// does; the counter is simulated seconds per wall second (an hour of play in 3.6 s is 1,000).
void BM_HeadlessStationRun(benchmark::State& state) {
    PlayedStation station;
    double wall = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 60 * 60; ++i) station.Frame();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        frames += 60 * 60;
    }
    const double simulated = static_cast<double>(frames) / 60.0;
    state.counters["sim_s_per_wall_s"] = wall > 0 ? simulated / wall : 0;
    state.counters["hour_wall_s"] = simulated > 0 ? 3600.0 * wall / simulated : 0;
    state.counters["agents"] = static_cast<double>(station.Navigation().AgentCount());
}
BENCHMARK(BM_HeadlessStationRun)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
