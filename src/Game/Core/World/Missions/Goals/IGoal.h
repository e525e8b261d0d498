// What a mission measures itself against: a progress towards a target, and the texts the missions window shows.
#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace Game::Core::World::Missions::Goals {

class IGoal {
public:
    virtual ~IGoal() = default;
    // (progress, target), on every change of the progress.
    virtual Engine::Sink<double, double>& ProgressChanged() = 0;
    virtual double TargetProgress() const = 0;
    virtual double Progress() const = 0;
    virtual std::string GetDescription() const = 0;
    virtual std::string ProgressToString() const = 0;
    // Drops every subscription the goal still holds to outside state.
    virtual void Clear() = 0;
};

}  // namespace Game::Core::World::Missions::Goals
