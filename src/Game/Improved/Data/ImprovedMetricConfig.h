// The display records of the bonus types, looked up by type by the room window's metric displays.
#pragma once

#include <string>
#include <vector>

#include "Game/Improved/Data/ImprovedMetricData.h"
#include "engine/Resources/Json.h"

namespace Game::Improved::Data {

struct ImprovedMetricConfig {
    // Where the asset lives under the resource root.
    static constexpr const char* Path = "Game/Configs/ImprovedMetricConfig";

    std::vector<ImprovedMetricData> _data;

    // The first record of that type, or an all-empty record when there is none.
    ImprovedMetricData Get(ImprovedBonusType type) const;

    // Reads the asset; a missing asset is a ResourceError naming the path, a malformed one names the file.
    static ImprovedMetricConfig Load(const std::string& path = Path);
};

ENGINE_JSON_RECORD(ImprovedMetricConfig, _data)

}  // namespace Game::Improved::Data
