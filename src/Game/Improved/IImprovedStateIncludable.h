// A scene object bound to an improvable object of the game state.
#pragma once

namespace Game::Improved {

class ImprovedState;

class IImprovedStateIncludable {
public:
    virtual ~IImprovedStateIncludable() = default;
    virtual Game::Improved::ImprovedState* ImprovedState() const = 0;
};

}  // namespace Game::Improved
