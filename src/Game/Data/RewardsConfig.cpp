// Lookup, loading and checking of the reward icons.
#include "Game/Data/RewardsConfig.h"

#include <set>

#include "engine/Resources/ConfigChecker.h"

namespace Game::Data {

using Purchasing::Data::RewardType;

// Scans in file order. A kind without an entry yields a default record, with Type Null and an
// empty MiniIcon, rather than an error.
RewardData RewardsConfig::Get(RewardType type) const {
    for (const RewardData& reward : _rewards)
        if (reward.Type == type) return reward;
    return RewardData{};
}

// Checks the entries one by one after reading; an empty list passes, since no kind is required to
// be present.
RewardsConfig RewardsConfig::Load(const std::string& path) {
    RewardsConfig config =
        Engine::ConfigChecker::ReadFile<RewardsConfig>(path, "the reward icons configuration is missing");
    const std::string file = Engine::ConfigChecker::AssetFile(path);
    std::set<RewardType> seen;
    for (std::size_t i = 0; i < config._rewards.size(); ++i) {
        const RewardData& reward = config._rewards[i];
        const auto kind = static_cast<long long>(reward.Type);
        // The index counts from zero, so the second entry is reported as _rewards[1].
        const Engine::ConfigChecker check(file, "field _rewards[" + std::to_string(i) + "]");
        // Compares numeric values, so a new kind numbered above ChestKey is refused until this
        // upper bound is moved.
        check.Require(kind >= static_cast<long long>(RewardType::SoftCurrency) &&
                          kind <= static_cast<long long>(RewardType::ChestKey),
                      "Type " + std::to_string(kind) + " is not a reward kind");
        // Only the first entry of a kind is ever shown.
        check.Require(seen.insert(reward.Type).second, "Type " + std::to_string(kind) + " is listed twice");
        check.Require(!reward.MiniIcon.empty(), "MiniIcon must name an icon");
    }
    return config;
}

}  // namespace Game::Data
