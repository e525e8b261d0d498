// The goal of an achievement kind that has none: it never completes.
#pragma once

#include <string>

#include "Game/Core/World/Achievements/Data/AchievementConfig.h"
#include "Game/Core/World/Achievements/Goals/IGoal.h"

namespace Game::Core::World::Achievements::Goals {

class EmptyGoal : public IGoal {
public:
    // The description pattern is shown as it stands, with nothing put in.
    explicit EmptyGoal(const Data::AchievementConfig& config) : _description(config.Description) {}

    Engine::Sink<>& ProgressChanged() override { return _progressChanged; }
    Engine::Sink<>& Completed() override { return _completed; }
    bool IsCompleted() const override { return false; }
    int TargetProgress() const override { return _targetProgress; }
    void SetTargetProgress(int value) { _targetProgress = value; }
    std::string GetDescription() override;
    std::string ProgressToString() const override { return "0/1"; }

private:
    Engine::Event<> _progressChanged;
    Engine::Event<> _completed;
    int _targetProgress = 0;
    std::string _description;
};

}  // namespace Game::Core::World::Achievements::Goals
