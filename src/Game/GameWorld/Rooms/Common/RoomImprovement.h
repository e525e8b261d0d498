// The holder of a room's own improvable object, which the place selector and the decor point to.
#pragma once

#include "Game/Improved/ImprovedStateIncludable.h"

namespace Game::GameWorld::Rooms::Common {

class RoomImprovement : public Game::Improved::ImprovedStateIncludable {
public:
    // A room has exactly one improvement of its own.
    static constexpr int ImprovementId = 1;

    int Id() const override { return ImprovementId; }
    Game::Improved::ImprovedState* ImprovedState() const override { return _improvedState; }
    void SetImprovedState(Game::Improved::ImprovedState* state) override { _improvedState = state; }

    void Init(Game::Improved::ImprovedState& state) { _improvedState = &state; }

private:
    Game::Improved::ImprovedState* _improvedState = nullptr;
};

}  // namespace Game::GameWorld::Rooms::Common
