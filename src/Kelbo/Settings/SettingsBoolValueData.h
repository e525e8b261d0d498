// Save record of a player setting that may still follow its automatic default.
#pragma once

#include "engine/Resources/Json.h"

namespace Kelbo::Settings {

struct SettingsBoolValueData {
    bool IsInitialized = false;
    bool IsAuto = false;
    bool Value = false;
};
ENGINE_JSON_RECORD(SettingsBoolValueData, IsInitialized, IsAuto, Value)

}  // namespace Kelbo::Settings
