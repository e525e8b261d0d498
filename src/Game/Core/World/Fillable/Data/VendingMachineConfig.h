// The vending machines' configuration asset.
#pragma once

#include "Game/Core/World/Fillable/Data/FillableConfig.h"

namespace Game::Core::World::Fillable::Data {

struct VendingMachineConfig : FillableConfig {
    static constexpr const char* Path = "Game/Configs/VendingMachineConfig";
};

}  // namespace Game::Core::World::Fillable::Data
