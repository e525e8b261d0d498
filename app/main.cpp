// The station executable: command line, driver choice (window or headless), the frame loop and the run summary.
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/StationScenes.h"
#include "Saving/FileWorker.h"
#include "engine/Core/Application.h"
#include "engine/Core/Drivers.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/Services/DesktopServices.h"
#include "engine/Services/Services.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"
#include "engine/System/Random.h"
#include "engine/System/WallClock.h"

#ifdef STATION_HAVE_WINDOW
#include "engine/Window/SdlWindow.h"
#endif

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

bool DisplayAvailable() {
    const char* x = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Station: run a transport station."};
    bool headless = false;
    double seconds = -1;
    std::string dataDir;
    std::uint32_t seed = 0;
    bool seedGiven = false;
    cli.add_flag("--headless", headless, "Run without a window (the default when there is no display)");
    cli.add_option("--seconds", seconds, "Simulate this many seconds of frame time at 1/60 s a frame, then quit")
        ->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", dataDir, "Folder for saves, logs, analytics and notifications");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source");
    CLI11_PARSE(cli, argc, argv);
    seedGiven = seedOption->count() > 0;

    if (dataDir.empty()) dataDir = Engine::DefaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot create the data folder " << dataDir << ": " << ec.message() << '\n';
        return 2;
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    Engine::Log::OpenFile(dataDir + "/station.log");
    if (seedGiven) Engine::Random::Seed(seed);

    const bool simulated = seconds >= 0;
#ifdef STATION_HAVE_WINDOW
    const bool windowed = !headless && DisplayAvailable();
#else
    const bool windowed = false;
    if (!headless) Engine::Log::Info("built without a window: running headless");
#endif
    Engine::Application::SetHeadless(!windowed);

    std::shared_ptr<Engine::FakeWallClock> simulatedClock;
    if (simulated) {
        // The wall clock advances with the simulated time, so timers and the world clock see the same run.
        simulatedClock = std::make_shared<Engine::FakeWallClock>(Engine::WallClock::Now());
        simulatedClock->SetSteady(0);
        Engine::WallClock::SetCurrent(simulatedClock);
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    Engine::Json summary;
    try {
        // The services belong to the runtime, so they are installed once it exists.
        Engine::Runtime runtime;
        Engine::DesktopServicesSettings services;
        services.dataFolder = dataDir;
        Engine::InstallDesktopServices(services);
        runtime.AddPhaseHook(Engine::FramePhase::Input, [] { Engine::Services::Poll(); });
        Station::RegisterScenes(runtime);
        runtime.LoadScene(0);

        if (simulated) {
            Engine::HeadlessDriver driver(runtime);
            driver.FollowClock(simulatedClock);
            const std::int64_t total = static_cast<std::int64_t>(seconds * 60.0 + 0.5);
            while (frames < total && !runtime.QuitRequested() && !g_stop.load()) {
                // Simulated time does not pass while save files are read or written, so a run is the same
                // however fast the disk is.
                Kelbo::Saving::FileWorker::WaitIdle();
                frames += driver.RunFrames(1);
            }
            simulatedSeconds = static_cast<double>(frames) / 60.0;
        } else {
            Engine::RealTimeDriver driver(runtime);
#ifdef STATION_HAVE_WINDOW
            std::unique_ptr<Engine::SdlWindow> window;
            if (windowed) {
                window = std::make_unique<Engine::SdlWindow>();
                if (!window->Open("Station", 540, 960)) window.reset();
            }
            int presentHook = -1;
            if (window)
                presentHook = runtime.AddPhaseHook(Engine::FramePhase::Render, [&] { window->Present(); });
            frames = driver.Run(g_stop, [&] {
                if (window && !window->Pump()) g_stop.store(true);
            });
            if (presentHook >= 0) runtime.RemovePhaseHook(presentHook);
#else
            frames = driver.Run(g_stop);
#endif
            simulatedSeconds = Engine::Time::TimeSinceStart();
        }
        // Quitting goes through the same path whatever stopped the loop.
        runtime.Quit();
        // The quit save reaches the cloud copy through the dispatcher; the files are finished before leaving.
        for (int i = 0; i < 8 && Engine::MainThread::Drain() > 0; ++i) {
        }
        Kelbo::Saving::FileWorker::WaitIdle();
        summary = Station::Summary(runtime);
        Engine::Services::Reset();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("station stopped: ") + e.what());
        return 1;
    }

    if (!windowed) {
        Engine::Json line;
        line["seconds"] = simulatedSeconds;
        line["frames"] = frames;
        for (auto& [key, value] : summary.items()) line[key] = value;
        std::cout << line.dump() << std::endl;
    }
    return 0;
}
