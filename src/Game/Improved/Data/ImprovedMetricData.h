// How one bonus type is shown: icon, heading and the text formats of its value.
#pragma once

#include <string>

#include "Game/Improved/Data/ImprovedBonusType.h"
#include "engine/Resources/Json.h"

namespace Game::Improved::Data {

struct ImprovedMetricData {
    ImprovedBonusType BonusType = ImprovedBonusType::Null;
    std::string Icon;           // sprite name
    std::string HeadName;       // localization key of the heading
    std::string ProfitFormat;   // localization key of the value's pattern
    std::string UpgradeFormat;  // localization key of the second pattern
    int RoundUpTo = 0;          // digits of the big-number text
};

ENGINE_JSON_RECORD(ImprovedMetricData, BonusType, Icon, HeadName, ProfitFormat, UpgradeFormat, RoundUpTo)

}  // namespace Game::Improved::Data
