// Goal: play for a number of seconds. Whole seconds of the heartbeat are counted; the fraction carries over.
#pragma once

#include "Game/Core/World/Missions/Data/MissionConfig.h"
#include "Game/Core/World/Missions/Goals/Goal.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Ref.h"

namespace Game::Core::World::Missions::Goals {

class PlayTimeGoal : public Goal {
public:
    // Counts on from `progress` seconds, on the heartbeat of the scene (none: the goal never moves).
    PlayTimeGoal(const Data::MissionConfig& config, double progress);
    ~PlayTimeGoal() override;

    std::string GetDescription() const override;
    // The seconds played as a time text; no target.
    std::string ProgressToString() const override;
    // Unsubscribes by itself at the target.
    void Clear() override {}

private:
    void OnTimeTick(float elapsed);
    void StopWatching();

    double _tick = 0.0;
    Data::MissionConfig _config;
    Engine::Ref<Kelbo::Time::Timer::TimerTicker> _ticker;
};

}  // namespace Game::Core::World::Missions::Goals
