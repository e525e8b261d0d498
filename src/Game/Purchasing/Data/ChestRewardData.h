// What one chest opening gave of one visitor kind (handed to the chest reward window; not saved).
#pragma once

namespace Game::Core::World::Visitors {
class VisitorState;
}

namespace Game::Purchasing::Data {

struct ChestRewardData {
    Game::Core::World::Visitors::VisitorState* VisitorState = nullptr;
    bool IsNew = false;
    int BlueprintsCount = 0;  // cards of that kind in this opening
};

}  // namespace Game::Purchasing::Data
