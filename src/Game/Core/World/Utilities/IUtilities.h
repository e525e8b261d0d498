// A supply that can say whether it covers an extra demand.
#pragma once

namespace Game::Core::World::Utilities {

class IUtilities {
public:
    virtual ~IUtilities() = default;
    virtual bool IsEnough(int amount) const = 0;
};

}  // namespace Game::Core::World::Utilities
