// Shared part of the mission goals: the progress event, the target and the progress.
#pragma once

#include "Game/Core/World/Missions/Goals/IGoal.h"

namespace Game::Core::World::Missions::Goals {

class Goal : public IGoal {
public:
    Goal(const Goal&) = delete;
    Goal& operator=(const Goal&) = delete;

    Engine::Sink<double, double>& ProgressChanged() override { return _progressChanged; }
    double TargetProgress() const override { return _targetProgress; }
    double Progress() const override { return _progress; }

protected:
    Goal(double targetProgress, double progress) : _targetProgress(targetProgress), _progress(progress) {}

    // Stores the progress and raises ProgressChanged(progress, target).
    void SetProgress(double progress) {
        _progress = progress;
        _progressChanged.Raise(_progress, _targetProgress);
    }

    double _targetProgress = 0.0;

private:
    Engine::Event<double, double> _progressChanged;
    double _progress = 0.0;
};

}  // namespace Game::Core::World::Missions::Goals
