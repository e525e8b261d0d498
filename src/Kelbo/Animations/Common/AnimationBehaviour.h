// Base of the scene components that are startable and stoppable animations.
#pragma once

#include "Kelbo/Animations/Common/IAnimation.h"
#include "engine/Core/Component.h"

namespace Kelbo::Animations::Common {

class AnimationBehaviour : public Engine::Component, public IAnimation {
public:
    void StartAnimation() override = 0;
    void StopAnimation() override = 0;
};

}  // namespace Kelbo::Animations::Common
