// Lookup and loading of the metric display records.
#include "Game/Improved/Data/ImprovedMetricConfig.h"

#include "engine/Resources/Resources.h"

namespace Game::Improved::Data {

ImprovedMetricData ImprovedMetricConfig::Get(ImprovedBonusType type) const {
    for (const ImprovedMetricData& data : _data)
        if (data.BonusType == type) return data;
    return ImprovedMetricData{};
}

ImprovedMetricConfig ImprovedMetricConfig::Load(const std::string& path) {
    std::optional<Engine::Json> json = Engine::Resources::LoadJson(path);
    if (!json) throw Engine::ResourceError(path + ": the metric configuration is missing");
    try {
        return json->get<ImprovedMetricConfig>();
    } catch (const std::exception& e) {
        throw Engine::ResourceError(path + ": " + e.what());
    }
}

}  // namespace Game::Improved::Data
