// What an achievement waits for: a completion, and the texts the achievements window shows.
#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace Game::Core::World::Achievements::Goals {

class IGoal {
public:
    virtual ~IGoal() = default;
    virtual Engine::Sink<>& ProgressChanged() = 0;
    virtual Engine::Sink<>& Completed() = 0;
    virtual bool IsCompleted() const = 0;
    virtual int TargetProgress() const = 0;
    virtual std::string GetDescription() = 0;
    virtual std::string ProgressToString() const = 0;
};

}  // namespace Game::Core::World::Achievements::Goals
