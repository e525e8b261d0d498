// The reward icons: one small icon per reward kind, looked up by kind.
#pragma once

#include <string>
#include <vector>

#include "Game/Data/RewardData.h"
#include "engine/Resources/Json.h"

namespace Game::Data {

struct RewardsConfig {
    // Where the asset lives under the resource root.
    static constexpr const char* Path = "Game/Configs/RewardsConfig";

    std::vector<RewardData> _rewards;

    // The first entry of that kind, or an empty entry (no icon) when there is none.
    RewardData Get(Purchasing::Data::RewardType type) const;

    // Reads and checks the asset: every entry a known reward kind other than Null, named once, with an icon. A
    // missing or faulty asset fails naming the file and the entry.
    static RewardsConfig Load(const std::string& path = Path);
};

ENGINE_JSON_RECORD(RewardsConfig, _rewards)

}  // namespace Game::Data
