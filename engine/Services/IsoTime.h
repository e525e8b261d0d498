// ISO-8601 text of a UTC instant, as the services' files and logs write it: "2024-03-05T07:08:09.123Z".
#pragma once

#include <string>

#include "engine/System/WallClock.h"

namespace Engine {

std::string ToIsoUtc(Instant t);

}  // namespace Engine
