// Configuration of one room of the station: its opening, its own improvement, service places, content and bonuses.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/World/Rooms/BonusContent/Data/BonusImprovedConfig.h"
#include "Game/Improved/Data/ImprovedConfig.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Rooms::Data {

struct RoomConfig {
    int Id = 0;                // the scene binds its room objects by this id
    std::string Name;          // localization key
    std::string Description;   // localization key
    std::string Icon;          // sprite name
    std::string MiniIcon;      // sprite name
    double OpenPrice = 0.0;    // money
    int OpenTime = 0;          // wall-clock seconds the opening takes
    int RequiredRoomId = 0;    // room that must be open first; -1 for none
    int RequiredPrestige = 0;  // business prestige needed to open it
    Game::Improved::Data::ImprovedConfig Improvement;
    std::vector<Game::Improved::Data::ImprovedConfig> ServicePlaces;
    std::vector<Game::Improved::Data::ImprovedConfig> Content;
    std::vector<BonusContent::Data::BonusImprovedConfig> BonusContent;
};

ENGINE_JSON_RECORD(RoomConfig, Id, Name, Description, Icon, MiniIcon, OpenPrice, OpenTime, RequiredRoomId,
                   RequiredPrestige, Improvement, ServicePlaces, Content, BonusContent)

}  // namespace Game::Core::World::Rooms::Data
