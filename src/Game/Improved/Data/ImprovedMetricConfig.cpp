// Lookup and loading of the metric display records.
#include "Game/Improved/Data/ImprovedMetricConfig.h"

#include "engine/Resources/ConfigChecker.h"

namespace Game::Improved::Data {

// Loads the metric records and finds one by scanning them in list order, returning a copy that
// stays valid after the configuration is gone.
ImprovedMetricData ImprovedMetricConfig::Get(ImprovedBonusType type) const {
    for (const ImprovedMetricData& data : _data)
        if (data.BonusType == type) return data;
    // This record has BonusType Null, whatever type was asked for.
    return ImprovedMetricData{};
}

ImprovedMetricConfig ImprovedMetricConfig::Load(const std::string& path) {
    return Engine::ConfigChecker::ReadFile<ImprovedMetricConfig>(path, "the metric configuration is missing");
}

}  // namespace Game::Improved::Data
