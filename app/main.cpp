// The station executable: command line, driver choice (window or headless), the frame loop and the run summary.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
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
#include "engine/Services/DataFolderLock.h"
#include "engine/Services/DesktopServices.h"
#include "engine/Services/Services.h"
#include "engine/System/DesktopLanguage.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"
#include "engine/System/Random.h"
#include "engine/System/WallClock.h"

#ifdef STATION_HAVE_WINDOW
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Window/SdlWindow.h"
#endif

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

// Ten years of simulated time is more than anyone waits for; far beyond it the frame count and the clock lose
// their precision.
constexpr double MaxSeconds = 10 * 365.25 * 86400;

// "--seconds" in plain words: a finite count of seconds from 0 to ten years.
std::string CheckSeconds(const std::string& text) {
    const std::string expected = "give a number of seconds from 0 to " + std::to_string(static_cast<long long>(MaxSeconds)) +
                                 " (ten years)";
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value))
        return "\"" + text + "\" is not a number of seconds: " + expected;
    if (value < 0) return "\"" + text + "\" is negative: " + expected;
    if (value > MaxSeconds) return "\"" + text + "\" is more than ten years: " + expected;
    return "";
}

// Creating, writing and removing a file of our own proves that saves can be written, before anything is played.
bool CanWriteIn(const std::string& folder, std::string& error) {
    const std::string probe = folder + "/.station-write-test-" + std::to_string(::getpid());
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = ::write(fd, "x", 1) == 1;
    if (!written) error = std::strerror(errno);
    const bool closed = ::close(fd) == 0;
    if (written && !closed) error = std::strerror(errno);
    ::unlink(probe.c_str());
    return written && closed;
}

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
        ->check(CLI::Validator(CheckSeconds, "SECONDS", "seconds"));
    auto* dataDirOption =
        cli.add_option("--data-dir", dataDir, "Folder for saves, logs, analytics and notifications")
            ->check(CLI::Validator(
                [](const std::string& text) {
                    return text.empty() ? std::string("the data folder is empty: name a folder") : std::string();
                },
                "DIR", "folder"));
    std::string screenshot;
    cli.add_option("--screenshot", screenshot, "Write the last frame to this PNG file (drawn offscreen without a display)");
    auto* seedOption = cli.add_option("--seed", seed, "Seed of the random source");
    CLI11_PARSE(cli, argc, argv);
    seedGiven = seedOption->count() > 0;

    // An empty folder name would silently fall back to the player's own saves.
    if (dataDirOption->count() > 0 && dataDir.empty()) {
        std::cerr << "--data-dir: the data folder is empty: name a folder\n";
        return 2;
    }
    if (dataDir.empty()) dataDir = Engine::DefaultDataFolder();
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        std::cerr << "cannot create the data folder " << dataDir << ": " << ec.message() << '\n';
        return 2;
    }
    if (std::string error; !CanWriteIn(dataDir, error)) {
        std::cerr << "cannot write in the data folder " << dataDir << " (" << error
                  << "): nothing could be saved, so the game does not start\n";
        return 2;
    }
    // Two games on one folder would overwrite each other's progress.
    Engine::DataFolderLock folderLock;
    if (std::string lockError; !folderLock.Acquire(dataDir, lockError)) {
        std::cerr << lockError << '\n';
        return 3;
    }
    Engine::Application::SetPersistentDataPath(dataDir);
    // The locale stands for a phone's language, which the game follows unless the player chose one.
    Engine::Application::SetSystemLanguage(Engine::DesktopLanguage());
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

    // A closed terminal quits like Ctrl+C, through the quit save.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::signal(SIGHUP, OnSignal);
    // A write past the file size limit then fails as an error the save reports, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);

    std::int64_t frames = 0;
    double simulatedSeconds = 0;
    Engine::Json summary;
    std::string quitSaveFailure;
    bool screenshotFailed = false;
    try {
        // The services belong to the runtime, so they are installed once it exists.
        Engine::Runtime runtime;
        Engine::DesktopServicesSettings services;
        services.dataFolder = dataDir;
        Engine::InstallDesktopServices(services);
        runtime.AddPhaseHook(Engine::FramePhase::Input, [] { Engine::Services::Poll(); });
        Station::AddWorldSystems(runtime);
        Station::RegisterScenes(runtime);
        runtime.LoadScene(0);

#ifdef STATION_HAVE_WINDOW
        // The window only when there is a display; a screenshot without one is drawn into an offscreen target.
        constexpr int kWidth = 540, kHeight = 960;
        std::unique_ptr<Engine::SdlWindow> window;
        std::unique_ptr<Engine::SdlRenderer> renderer;
        if (windowed) {
            window = std::make_unique<Engine::SdlWindow>();
            if (window->Open("Station", kWidth, kHeight)) renderer = Engine::SdlRenderer::ForWindow(window->Handle());
            if (!renderer) window.reset();
        }
        if (!renderer && !screenshot.empty()) {
            Engine::Screen::SetSize(kWidth, kHeight);
            renderer = Engine::SdlRenderer::Offscreen(kWidth, kHeight);
        }
        int renderHook = -1;
        if (window) renderHook = runtime.AddPhaseHook(Engine::FramePhase::Render, [&] { renderer->RenderFrame(); });
        auto pump = [&] {
            if (window && !window->Pump()) g_stop.store(true);
        };
#else
        auto pump = [] {};
#endif
        if (simulated) {
            Engine::HeadlessDriver driver(runtime);
            driver.FollowClock(simulatedClock);
            const std::int64_t total = static_cast<std::int64_t>(seconds * 60.0 + 0.5);
            while (frames < total && !runtime.QuitRequested() && !g_stop.load()) {
                pump();
                // Simulated time does not pass while save files are read or written, so a run is the same
                // however fast the disk is.
                Kelbo::Saving::FileWorker::WaitIdle();
                frames += driver.RunFrames(1);
            }
            simulatedSeconds = static_cast<double>(frames) / 60.0;
        } else {
            Engine::RealTimeDriver driver(runtime);
            frames = driver.Run(g_stop, pump);
            simulatedSeconds = Engine::Time::TimeSinceStart();
        }
        if (!screenshot.empty()) {
#ifdef STATION_HAVE_WINDOW
            screenshotFailed = !renderer || !renderer->SaveScreenshot(screenshot);
#else
            screenshotFailed = true;
#endif
            if (screenshotFailed) Engine::Log::Error("the screenshot could not be written: ", screenshot);
        }
#ifdef STATION_HAVE_WINDOW
        if (renderHook >= 0) runtime.RemovePhaseHook(renderHook);
#endif
        // Quitting goes through the same path whatever stopped the loop.
        runtime.Quit();
        // The quit save reaches the cloud copy through the dispatcher; the files are finished before leaving.
        for (int i = 0; i < 8 && Engine::MainThread::Drain() > 0; ++i) {
        }
        Kelbo::Saving::FileWorker::WaitIdle();
        quitSaveFailure = Station::QuitSaveFailure();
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
    if (!quitSaveFailure.empty()) {
        std::cerr << quitSaveFailure << '\n';
        return 4;
    }
    return screenshotFailed ? 1 : 0;
}
