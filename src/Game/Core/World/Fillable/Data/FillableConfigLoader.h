// Reads and checks one fillable configuration asset.
#pragma once

#include <string>

#include "Game/Core/World/Fillable/Data/FillableConfig.h"

namespace Game::Core::World::Fillable::Data {

class FillableConfigLoader {
public:
    // The asset at the resource path; Engine::ResourceError naming the file when it is missing, malformed or out of
    // range (Volume and ProfitCoef above 0, a filling interval with 0 < minimum <= maximum).
    static FillableConfig Load(const std::string& path);
    // The range checks alone; `file` names the asset in the message.
    static void Validate(const FillableConfig& config, const std::string& file);
};

}  // namespace Game::Core::World::Fillable::Data
