// Something that can be started from outside: a looping interface animation.
#pragma once

namespace Kelbo::Animations::Common {

class IStartAnimation {
public:
    virtual ~IStartAnimation() = default;
    virtual void StartAnimation() = 0;
};

}  // namespace Kelbo::Animations::Common
