// Reads and checks one fillable configuration asset.
#include "Game/Core/World/Fillable/Data/FillableConfigLoader.h"

#include <cmath>

#include "engine/Resources/ConfigChecker.h"

namespace Game::Core::World::Fillable::Data {

FillableConfig FillableConfigLoader::Load(const std::string& path) {
    const FillableConfig config = Engine::ConfigChecker::ReadFile<FillableConfig>(path, "the configuration is missing");
    Validate(config, Engine::ConfigChecker::AssetFile(path));
    return config;
}

void FillableConfigLoader::Validate(const FillableConfig& config, const std::string& file) {
    const Engine::ConfigChecker check(file);
    check.AboveZero(config.Volume, "Volume");
    const float minimum = config.FillingTimeInterval.x;
    const float maximum = config.FillingTimeInterval.y;
    // Each unit waits a draw from this range; a wait of 0 would fill a machine on every heartbeat.
    check.Require(std::isfinite(minimum) && std::isfinite(maximum) && minimum > 0.0f && minimum <= maximum,
            "FillingTimeInterval needs 0 < x <= y (seconds)");
    check.AboveZero(config.ProfitCoef, "ProfitCoef");
}

}  // namespace Game::Core::World::Fillable::Data
