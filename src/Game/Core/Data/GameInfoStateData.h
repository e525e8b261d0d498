// The whole save: one record of the game root, written as JSON to the local files and the cloud copy.
#pragma once

#include <string>

#include "Game/Core/Data/OfflineEarningsStateData.h"
#include "Game/Core/Data/SystemInfoStateData.h"
#include "Game/Core/Data/TutorialInfoStateData.h"
#include "Game/Core/World/Data/WorldStateData.h"
#include "Game/Purchasing/Data/PurchasesStateData.h"
#include "Kelbo/Settings/GameSettingsData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::Data {

struct GameInfoStateData {
    bool IsNew = false;  // true only in the record of a new game
    SystemInfoStateData SystemInfo;
    Kelbo::Settings::GameSettingsData Settings;
    TutorialInfoStateData TutorialInfo;
    OfflineEarningsStateData OfflineEarnings;
    World::Data::WorldStateData World;
    Game::Purchasing::Data::PurchasesStateData Purchases;
};

ENGINE_JSON_RECORD(GameInfoStateData, IsNew, SystemInfo, Settings, TutorialInfo, OfflineEarnings, World, Purchases)

// Whether a save copy read from json (as record) is one the game can resume: it has its sections ("SystemInfo"
// with "Guid" and "BundleVersionCode", and "World"), its play time is not negative and its money and reputation
// are finite numbers. False with reason set otherwise. A copy that fails is damaged, not a new game.
bool CheckSavedRecord(const Engine::Json& json, const GameInfoStateData& record, std::string& reason);

}  // namespace Game::Core::Data
