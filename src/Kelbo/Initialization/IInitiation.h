// A scene component initialised at once, in order, when the game scene is created.
#pragma once

namespace Kelbo::Initialization {

class IInitiation {
public:
    virtual ~IInitiation() = default;
    virtual void Init() = 0;
};

}  // namespace Kelbo::Initialization
