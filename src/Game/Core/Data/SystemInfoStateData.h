// Save record of the game's identity, save-format version, play time and the unique-id counter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Resources/Json.h"

namespace Game::Core::Data {

struct SystemInfoStateData {
    int BundleVersionCode = 0;
    bool IsNew = false;
    std::string Guid;
    std::int64_t DateSaved = 0;      // file time of the save
    std::int64_t TotalPlayTime = 0;  // whole seconds
    bool IsGameRated = false;
    int FPS = 0;
    int LastUniqueId = 0;
};

ENGINE_JSON_RECORD(SystemInfoStateData, BundleVersionCode, IsNew, Guid, DateSaved, TotalPlayTime, IsGameRated, FPS,
                   LastUniqueId)

}  // namespace Game::Core::Data
