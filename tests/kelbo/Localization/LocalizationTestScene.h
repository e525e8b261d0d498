// Test helpers for localized code: a throw-away resource folder, captured log lines and a small scene with the
// settings and the localization singletons.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <unistd.h>

#include "Kelbo/Localization/Localization.h"
#include "Kelbo/Localization/MobileLanguageDeterminant.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Resources.h"
#include "engine/System/Log.h"

namespace LocalizationTest {

// A resource root of its own, removed (and the default root restored) at the end.
class TempResources {
public:
    TempResources() {
        static std::atomic<int> next{0};
        root_ = std::filesystem::temp_directory_path() /
                ("station-locale-" + std::to_string(::getpid()) + "-" + std::to_string(next++));
        std::filesystem::create_directories(root_ / "Localization");
        Engine::Resources::SetRoot(root_.string());
    }
    ~TempResources() {
        Engine::Resources::SetRoot("");
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempResources(const TempResources&) = delete;
    TempResources& operator=(const TempResources&) = delete;

    // Writes Localization/<name>.json from (key, value) pairs in order.
    void Language(const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries) {
        Engine::Json values = Engine::Json::array();
        for (const auto& [key, value] : entries) values.push_back({{"Key", key}, {"Value", value}});
        Raw(name, Engine::Json{{"Values", values}}.dump());
    }
    void Raw(const std::string& name, const std::string& text) {
        std::ofstream(root_ / "Localization" / (name + ".json"), std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};

// Log lines written while alive.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~LogCapture() { Engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> Warnings() const {
        std::vector<std::string> found;
        for (const auto& [level, line] : lines)
            if (level == Engine::LogLevel::Warning) found.push_back(line);
        return found;
    }
    bool Contains(const std::string& part) const {
        for (const auto& entry : lines)
            if (entry.second.find(part) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines.clear(); }

    std::vector<std::pair<Engine::LogLevel, std::string>> lines;
};

// The device language for one test, set on the current runtime (so made after it).
class DeviceLanguage {
public:
    explicit DeviceLanguage(const std::string& language) : previous_(Engine::Application::SystemLanguage()) {
        Engine::Application::SetSystemLanguage(language);
    }
    ~DeviceLanguage() { Engine::Application::SetSystemLanguage(previous_); }

private:
    std::string previous_;
};

// Settings first, then the localization with the mobile determinant, as the game scene orders them.
class Scene {
public:
    Scene() { Kelbo::Settings::GameSettings::ResetForTests(); }
    ~Scene() { Kelbo::Settings::GameSettings::ResetForTests(); }

    Kelbo::Settings::GameSettings* AddSettings() {
        settings = runtime.CreateObject("settings")->AddComponent<Kelbo::Settings::GameSettings>();
        return settings;
    }
    Kelbo::Settings::GameSettings* AddSettings(const Kelbo::Settings::GameSettingsData& data) {
        AddSettings()->Init(data);
        return settings;
    }
    Kelbo::Localization::Localization* AddLocalization() {
        Engine::GameObject* object = runtime.CreateObject("localization");
        auto* determinant = object->AddComponent<Kelbo::Localization::MobileLanguageDeterminant>();
        localization = object->AddComponent<Kelbo::Localization::Localization>(determinant);
        localization->LanguageChanged().Add([this](Kelbo::Localization::ILocalization*) { ++loads; });
        return localization;
    }

    // A saved record with the language chosen by the player.
    static Kelbo::Settings::GameSettingsData Chosen(int language) {
        Kelbo::Settings::GameSettingsData data;
        data.IsInitialized = true;
        data.IsAutoLanguage = false;
        data.Langauge = language;
        return data;
    }

    Engine::Runtime runtime;
    Kelbo::Settings::GameSettings* settings = nullptr;
    Kelbo::Localization::Localization* localization = nullptr;
    int loads = 0;  // LanguageChanged raised after the localization was created
};

}  // namespace LocalizationTest
