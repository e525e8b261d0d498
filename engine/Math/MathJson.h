// JSON form of the small math types in configuration and scene records: a Vector2 is {"x":..,"y":..}.
#pragma once

#include "engine/Math/Math.h"
#include "engine/Resources/Json.h"

namespace Engine {

ENGINE_JSON_RECORD(Vector2, x, y)

}  // namespace Engine
