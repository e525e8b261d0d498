// The achievements of one group, keyed by achievement Id, in the order they were added.
#pragma once

#include <memory>

#include "Game/Core/World/Achievements/AchievementState.h"
#include "Kelbo/ItemCollection.h"

namespace Game::Core::World::Achievements {

class AchievementStateGroup : public Kelbo::ItemCollection<AchievementState> {
public:
    explicit AchievementStateGroup(int id) : _id(id) {}

    int Id() const { return _id; }
    // Under state.Id; a repeated Id is a configuration error (std::invalid_argument).
    AchievementState& AddAchievementState(std::unique_ptr<AchievementState> state) {
        const int id = state ? state->Id() : 0;
        return AddItem(id, std::move(state));
    }

private:
    int _id = 0;
};

}  // namespace Game::Core::World::Achievements
