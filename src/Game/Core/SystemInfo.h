// The game's identity and save facts: its GUID, the time of the loaded save, the rating flag and the play time.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Core/Data/SystemInfoStateData.h"
#include "Kelbo/UniqueIdGenerator.h"

namespace Game::Core {

// Whole seconds played. It advances only when asked (when a save is gathered): each reading adds the whole
// seconds of engine time since the previous reading and drops the fraction of that interval.
class TotalPlayTime {
public:
    explicit TotalPlayTime(std::int64_t time) : _time(time) {}

    std::int64_t Time() const { return _time; }
    // The first reading of a run adds the whole seconds since the application started.
    std::int64_t GetTime();

private:
    std::int64_t _time = 0;
    float _lastUpdateTime = 0.0f;
};

class SystemInfo {
public:
    // The version of the save format written into every save.
    static constexpr int BundleVersionCode = 101;

    explicit SystemInfo(const Data::SystemInfoStateData& stateData);
    SystemInfo(const SystemInfo&) = delete;
    SystemInfo& operator=(const SystemInfo&) = delete;

    std::string Guid;
    // The loaded save's time; later saves leave it, so it tells how long the player was away before this run.
    std::int64_t DateSaved = 0;
    bool IsGameRated = false;
    int FPS = 0;  // carried from save to save

    // As last read; the counter moves on only in GetStateData.
    std::int64_t TotalPlayTime() const { return _totalPlayTime.Time(); }
    void OnGameRated() { IsGameRated = true; }

    // Reads the play time on (see TotalPlayTime) and stamps the save with the current time.
    Data::SystemInfoStateData GetStateData();

private:
    Kelbo::UniqueIdGenerator _uniqueIdGenerator;
    Core::TotalPlayTime _totalPlayTime;
};

}  // namespace Game::Core
