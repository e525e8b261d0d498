// Goal: play for a number of seconds.
#include "Game/Core/World/Missions/Goals/PlayTimeGoal.h"

#include <cmath>

#include "Game/Core/World/Missions/Goals/GoalText.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "engine/System/Log.h"

namespace Game::Core::World::Missions::Goals {

using Kelbo::Time::TimeConvertor;
using Kelbo::Time::TimeFormat;
using Kelbo::Time::Timer::TimerTicker;

// Turns the ticker's elapsed time into whole seconds of progress. The constructor subscribes
// OnTimeTick, which gathers fractions in _tick until a second is full, and StopWatching ends the
// subscription at the target or on destruction. Saved progress is the starting point, since play
// time cannot be worked out again from other state.
PlayTimeGoal::PlayTimeGoal(const Data::MissionConfig& config, double progress)
    : Goal(static_cast<double>(config.TargetProgress), progress), _config(config) {
    TimerTicker* ticker = TimerTicker::Instance();
    if (!ticker) {
        Engine::Log::Warning("play-time goal of mission ", config.Id, ": there is no heartbeat to count on");
        return;
    }
    _ticker = ticker;
    ticker->TimeTick.Add(this, &PlayTimeGoal::OnTimeTick);
}

PlayTimeGoal::~PlayTimeGoal() { StopWatching(); }

void PlayTimeGoal::OnTimeTick(float elapsed) {
    _tick += elapsed;
    // With 0.5 left over and 0.75 elapsed, _tick is 1.25: one second is counted and 0.25 stays for
    // the next tick.
    const double seconds = std::trunc(_tick);
    // Ticks that complete no second raise no progress event here.
    if (seconds > 0.0) SetProgress(Progress() + seconds);
    _tick -= seconds;
    // Checked on every tick, so a goal created with its progress already at the target finishes on
    // the first one.
    if (Progress() >= TargetProgress()) {
        SetProgress(TargetProgress());
        StopWatching();
    }
}

void PlayTimeGoal::StopWatching() {
    // The null check covers a goal that never found a ticker and the destructor's call after the
    // target was reached.
    if (TimerTicker* ticker = _ticker.Get()) ticker->TimeTick.Remove(this, &PlayTimeGoal::OnTimeTick);
    _ticker = nullptr;
}

std::string PlayTimeGoal::GetDescription() const {
    return GoalText::Format(_config.Description,
                            {TimeConvertor::ToString(TargetProgress(), TimeFormat::TwoValuesWithText)});
}

std::string PlayTimeGoal::ProgressToString() const {
    return TimeConvertor::ToString(Progress(), TimeFormat::TwoValuesWithText);
}

}  // namespace Game::Core::World::Missions::Goals
