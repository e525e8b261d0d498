// Milliseconds are enough for logs and analytics; finer ticks are cut, not rounded, so the text never runs ahead.
#include "engine/Services/IsoTime.h"

#include <cstdio>

namespace Engine {

std::string ToIsoUtc(Instant t) {
    const CivilTime c = WallClock::ToUtcCivil(t);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", c.year, c.month, c.day, c.hour,
                  c.minute, c.second, static_cast<int>(c.subTicks / 10'000));
    return buffer;
}

}  // namespace Engine
