// One key/value entry of a localization file ({"Values":[{"Key":...,"Value":...}]}).
#pragma once

#include <string>

#include "engine/Resources/Json.h"

namespace Kelbo::Localization {

struct NodeLocalization {
    std::string Key;
    std::string Value;
};
ENGINE_JSON_RECORD(NodeLocalization, Key, Value)

}  // namespace Kelbo::Localization
