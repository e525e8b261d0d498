// A breathing pulse with separate bounds per axis; it stops (scale back to 1) when destroyed too.
#pragma once

#include "Kelbo/Animations/Common/AnimationBehaviour.h"
#include "engine/Math/Math.h"

namespace Kelbo::Animations {

class AdvancedScaleAnimation : public Common::AnimationBehaviour {
public:
    explicit AdvancedScaleAnimation(float time = 0.25f, Engine::Vector3 upperBound = {1.025f, 1.025f, 1.025f},
                                    Engine::Vector3 lowerBound = {0.975f, 0.975f, 0.975f})
        : _time(time), _upperBound(upperBound), _lowerBound(lowerBound) {}

    void StartAnimation() override;
    void StopAnimation() override;

    void OnDestroy() override;

private:
    void ToUpper();
    void ToLower();
    void ToRest();

    float _time;
    Engine::Vector3 _upperBound;
    Engine::Vector3 _lowerBound;
};

}  // namespace Kelbo::Animations
