// Pairs one animation to start with another to stop, so that both can be driven as one.
#pragma once

#include "Kelbo/Animations/Common/IAnimation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Animations {

class StartStopAnimation : public Engine::Component, public Common::IAnimation {
public:
    StartStopAnimation(Common::IStartAnimation* startAnimation, Common::IStopAnimation* stopAnimation)
        : _startAnimation(startAnimation), _stopAnimation(stopAnimation) {}

    void StartAnimation() override {
        if (auto* animation = _startAnimation.Get()) animation->StartAnimation();
    }
    void StopAnimation() override {
        if (auto* animation = _stopAnimation.Get()) animation->StopAnimation();
    }

private:
    Engine::Ref<Common::IStartAnimation> _startAnimation;
    Engine::Ref<Common::IStopAnimation> _stopAnimation;
};

}  // namespace Kelbo::Animations
