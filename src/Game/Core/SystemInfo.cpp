// The game's identity and save facts.
#include "Game/Core/SystemInfo.h"

#include "engine/Core/Time.h"
#include "engine/System/WallClock.h"

namespace Game::Core {

std::int64_t TotalPlayTime::GetTime() {
    const float reading = static_cast<float>(Engine::Time::TimeSinceStart());
    const float seconds = reading - _lastUpdateTime;
    // Toward zero: the fraction of each interval is dropped, not carried into the next one.
    if (seconds > 0.0f) _time += static_cast<std::int64_t>(seconds);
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
