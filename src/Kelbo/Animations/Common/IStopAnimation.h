// Something that can be stopped from outside: a looping interface animation.
#pragma once

namespace Kelbo::Animations::Common {

class IStopAnimation {
public:
    virtual ~IStopAnimation() = default;
    virtual void StopAnimation() = 0;
};

}  // namespace Kelbo::Animations::Common
