// The rubbish bins' configuration asset (the asset's name is spelt with one "b").
#pragma once

#include "Game/Core/World/Fillable/Data/FillableConfig.h"

namespace Game::Core::World::Fillable::Data {

struct RubbishBinConfig : FillableConfig {
    static constexpr const char* Path = "Game/Configs/RubishBinConfig";
};

}  // namespace Game::Core::World::Fillable::Data
