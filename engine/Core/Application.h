// Application-wide settings and facts: frame rate, version, system language, screen, data folder, links.
#pragma once

#include <string>
#include <vector>

#include "engine/Math/Math.h"

namespace Engine {

class Application {
public:
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
    static int VSyncCount();
    static void SetVSyncCount(int count);
    static std::string Version();
    static void SetVersion(const std::string& version);
    // The device's language by the engine's English name ("English", "Russian", ...).
    static std::string SystemLanguage();
    static void SetSystemLanguage(const std::string& language);
    // Where saves, the cloud stand-in, analytics, notifications and logs are kept.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(const std::string& path);
    // Opening an external link is recorded and logged; with a window it is also handed to the URL handler.
    static void OpenURL(const std::string& url);
    // Starts the URL handler program (found on PATH) with the link as its one argument, never through a
    // shell; false, logged, when the program cannot be started.
    static bool LaunchUrlHandler(const std::string& url);
    // "xdg-open" unless set.
    static const std::string& UrlHandler();
    static void SetUrlHandler(const std::string& program);
    static const std::vector<std::string>& OpenedURLs();
    static bool IsHeadless();
    static void SetHeadless(bool headless);
};

class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    // In pixels, origin at the lower left.
    static Rect SafeArea();
    static void SetSafeArea(Rect area);
};

// The default data folder: $XDG_DATA_HOME/station, else ~/.local/share/station.
std::string DefaultDataFolder();

}  // namespace Engine
