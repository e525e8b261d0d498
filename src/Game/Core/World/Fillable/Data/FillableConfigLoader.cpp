// Reads and checks one fillable configuration asset.
#include "Game/Core/World/Fillable/Data/FillableConfigLoader.h"

#include <cmath>
#include <optional>

#include "engine/Resources/Resources.h"

namespace Game::Core::World::Fillable::Data {

FillableConfig FillableConfigLoader::Load(const std::string& path) {
    const std::string file = Engine::Resources::Root() + "/" + path + ".json";
    std::optional<Engine::Json> json = Engine::Resources::LoadJson(path);
    if (!json) throw Engine::ResourceError(file + ": the configuration is missing");
    FillableConfig config;
    try {
        config = json->get<FillableConfig>();
    } catch (const std::exception& e) {
        throw Engine::ResourceError(file + ": " + e.what());
    }
    Validate(config, file);
    return config;
}

void FillableConfigLoader::Validate(const FillableConfig& config, const std::string& file) {
    auto require = [&file](bool ok, const std::string& what) {
        if (!ok) throw Engine::ResourceError(file + ": " + what);
    };
    require(config.Volume > 0, "Volume must be above 0");
    const float minimum = config.FillingTimeInterval.x;
    const float maximum = config.FillingTimeInterval.y;
    // Each unit waits a draw from this range; a wait of 0 would fill a machine on every heartbeat.
    require(std::isfinite(minimum) && std::isfinite(maximum) && minimum > 0.0f && minimum <= maximum,
            "FillingTimeInterval needs 0 < x <= y (seconds)");
    require(std::isfinite(config.ProfitCoef) && config.ProfitCoef > 0.0, "ProfitCoef must be above 0");
}

}  // namespace Game::Core::World::Fillable::Data
