// The goal of a mission slot without a mission, or of a kind that has no goal: 0 of 0, no texts.
#pragma once

#include "Game/Core/World/Missions/Goals/Goal.h"

namespace Game::Core::World::Missions::Goals {

class EmptyGoal : public Goal {
public:
    EmptyGoal() : Goal(0.0, 0.0) {}

    std::string GetDescription() const override { return {}; }
    std::string ProgressToString() const override { return {}; }
    void Clear() override {}
};

}  // namespace Game::Core::World::Missions::Goals
