// Configuration of a one-off bonus purchase of a room: its price, its profit factor and the room progress it needs.
#pragma once

#include <string>

#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::BonusContent::Data {

struct BonusImprovedConfig {
    int Id = 0;
    std::string Name;  // localization key
    std::string Icon;  // sprite name
    double OpenPrice = 0.0;
    double Bonus = 0.0;        // added to the room's profit factor once bought
    int RequiredPrestige = 0;  // the room's own progress points needed to buy it
};

ENGINE_JSON_RECORD(BonusImprovedConfig, Id, Name, Icon, OpenPrice, Bonus, RequiredPrestige)

}  // namespace Game::Core::World::Rooms::BonusContent::Data
