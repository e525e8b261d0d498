// Application and screen settings, kept for the whole process.
#include "engine/Core/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

// Keeps process-wide settings in one lazily built state object that the static Application and
// Screen methods read and write. Most calls are plain access; the data path is worked out on first
// use, the safe area follows the screen size until it is set explicitly, and opening a link may
// start a child process. The state has no lock. This declaration lets that child inherit the
// current environment.
extern char** environ;

#include "engine/System/Log.h"

namespace Engine {
namespace {
struct AppState {
    int targetFrameRate = -1;
    int vSync = 1;
    std::string version = "1.0.0";
    std::string language = "English";
    std::string dataPath;
    std::vector<std::string> urls;
    std::string urlHandler = "xdg-open";
    bool headless = true;
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    bool customSafeArea = false;
};
// A function-local static is built on first call, so settings can be used even during another
// file's static initialisation.
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

int Application::TargetFrameRate() {
    return S().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    S().targetFrameRate = fps;
}
int Application::VSyncCount() {
    return S().vSync;
}
void Application::SetVSyncCount(int count) {
    S().vSync = count;
}
std::string Application::Version() {
    return S().version;
}
void Application::SetVersion(const std::string& version) {
    S().version = version;
}
std::string Application::SystemLanguage() {
    return S().language;
}
void Application::SetSystemLanguage(const std::string& language) {
    S().language = language;
}
std::string Application::PersistentDataPath() {
    // The environment is consulted only while no path is stored; the result is then kept, so later
    // changes to the variables have no effect.
    if (S().dataPath.empty()) S().dataPath = DefaultDataFolder();
    return S().dataPath;
}
void Application::SetPersistentDataPath(const std::string& path) {
    S().dataPath = path;
}
void Application::OpenURL(const std::string& url) {
    // Recorded before any launch, so the list also holds links whose handler failed to start.
    S().urls.push_back(url);
    Log::Info("open link: " + url);
    if (!S().headless) LaunchUrlHandler(url);
}
bool Application::LaunchUrlHandler(const std::string& url) {
    // This local copy keeps the argv pointer valid until the spawn returns.
    const std::string program = S().urlHandler;
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, which is why strerror gets this value and not
    // errno.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning("no URL handler to open the link (", program, ": ", std::strerror(error), ")");
        return false;
    }
    // Reaped in the background, so a handler that stays open holds nothing up.
    std::thread([pid] {
        // The pid is captured by value because the detached thread outlives this call. A wait
        // interrupted by a signal is retried, otherwise the child would stay a zombie. Its exit
        // status is dropped, so true means started, not that the link opened.
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    }).detach();
    return true;
}
const std::string& Application::UrlHandler() {
    return S().urlHandler;
}
void Application::SetUrlHandler(const std::string& program) {
    S().urlHandler = program;
}
const std::vector<std::string>& Application::OpenedURLs() {
    return S().urls;
}
bool Application::IsHeadless() {
    return S().headless;
}
void Application::SetHeadless(bool headless) {
    S().headless = headless;
}

int Screen::Width() {
    return S().width;
}
int Screen::Height() {
    return S().height;
}
void Screen::SetSize(int width, int height) {
    S().width = width;
    S().height = height;
    if (!S().customSafeArea) S().safeArea = Rect{0, 0, static_cast<float>(width), static_cast<float>(height)};
}
Rect Screen::SafeArea() {
    return S().safeArea;
}
void Screen::SetSafeArea(Rect area) {
    S().safeArea = area;
    // From here on SetSize leaves the safe area alone, and nothing resets this flag.
    S().customSafeArea = true;
}

std::string DefaultDataFolder() {
    // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
    // /data/station.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/station";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/station";
    return "./station-data";
}

}  // namespace Engine
