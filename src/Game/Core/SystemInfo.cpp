// The game's identity and save facts.
#include "Game/Core/SystemInfo.h"

#include <cmath>
#include <limits>

#include "engine/Core/Time.h"
#include "engine/System/WallClock.h"

namespace Game::Core {

std::int64_t TotalPlayTime::GetTime() {
    const float reading = static_cast<float>(Engine::Time::TimeSinceStart());
    const float seconds = reading - _lastUpdateTime;
    // Toward zero: the fraction of each interval is dropped, not carried into the next one.
    // Saturates at the largest count: a wrapped, negative play time would read as no game at all.
    if (seconds > 0.0f) {
        constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
        const double whole = std::trunc(static_cast<double>(seconds));
        const std::int64_t add = whole >= 9.2e18 ? Max : static_cast<std::int64_t>(whole);
        _time = _time > Max - add ? Max : _time + add;
    }
    _lastUpdateTime = reading;
    return _time;
}

SystemInfo::SystemInfo(const Data::SystemInfoStateData& stateData)
    : Guid(stateData.Guid),
      DateSaved(stateData.DateSaved),
      IsGameRated(stateData.IsGameRated),
      FPS(stateData.FPS),
      _uniqueIdGenerator(stateData.LastUniqueId),
      _totalPlayTime(stateData.TotalPlayTime) {}

Data::SystemInfoStateData SystemInfo::GetStateData() {
    Data::SystemInfoStateData data;
    data.BundleVersionCode = BundleVersionCode;
    data.IsNew = false;
    data.Guid = Guid;
    data.DateSaved = Engine::WallClock::ToFileTime(Engine::WallClock::Now());
    data.TotalPlayTime = _totalPlayTime.GetTime();
    data.IsGameRated = IsGameRated;
    data.FPS = FPS;
    data.LastUniqueId = Kelbo::UniqueIdGenerator::LastUniqueId();
    return data;
}

}  // namespace Game::Core
