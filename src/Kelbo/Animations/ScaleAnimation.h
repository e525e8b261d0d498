// A breathing pulse: uniform scale up, down past 1, back to 1, again and again until stopped.
#pragma once

#include "Kelbo/Animations/Common/AnimationBehaviour.h"
#include "engine/Math/Math.h"

namespace Kelbo::Animations {

class ScaleAnimation : public Common::AnimationBehaviour {
public:
    // targetScale.x: the top of the pulse, targetScale.y: its bottom.
    explicit ScaleAnimation(float time = 0.25f, Engine::Vector2 targetScale = {1.025f, 0.975f})
        : _time(time), _targetScale(targetScale) {}

    // Restarts from scale 1 when already running.
    void StartAnimation() override;
    // Kills every tween of this object and puts its scale back to 1.
    void StopAnimation() override;

private:
    void ToUpper();
    void ToLower();
    void ToRest();

    float _time;
    Engine::Vector2 _targetScale;
};

}  // namespace Kelbo::Animations
