// An animation that can be both started and stopped from outside (by a window or a group).
#pragma once

#include "Kelbo/Animations/Common/IStartAnimation.h"
#include "Kelbo/Animations/Common/IStopAnimation.h"

namespace Kelbo::Animations::Common {

class IAnimation : public IStartAnimation, public IStopAnimation {};

}  // namespace Kelbo::Animations::Common
