// Turns whatever a save copy held into a record the game can start from: a new game when it is too short or
// unreadable, a new game keeping the purchases when it is of an old save format.
#pragma once

#include <cstdint>
#include <string>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/Saving/StartingSavedData.h"

namespace Game::Core::Saving {

class SaveLoadDataConvertor {
public:
    // Less play time than this is no game worth resuming (it is also what a missing or unreadable copy reads as).
    static constexpr std::int64_t MinimumPlayTime = 2;
    // Records of this save format and later are read as they are.
    static constexpr int FirstCurrentVersion = 101;

    // A new game, the record unchanged, or GetNewData(record), by play time and then by save format.
    static Data::GameInfoStateData GetData(const Data::GameInfoStateData& record);
    // The record's JSON text, enciphered when isEncrypted; anything that does not read gives a new game.
    static Data::GameInfoStateData GetData(const std::string& text, bool isEncrypted);
    static Data::GameInfoStateData GetDefaultData();
    // A new game that keeps the old record's gems and its ad removal with the ad coupons.
    static Data::GameInfoStateData GetNewData(const Data::GameInfoStateData& oldData);

private:
    inline static const StartingSavedData _startingData{};
};

}  // namespace Game::Core::Saving
