// Slides a rectangle along local X between an on and an off position.
#pragma once

#include "Kelbo/Switches/Animations/AnimationToggle.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Switches::Animations {

class RectPosXMoveToggle : public AnimationToggle {
public:
    static constexpr float _timeAction = 0.1f;

    RectPosXMoveToggle(Common::State* state, Engine::RectTransform* target, float inPosition, float offPosition,
                       bool isReverse = false)
        : AnimationToggle(state, isReverse), _target(target), _inPosition(inPosition), _offPosition(offPosition) {}

    // Puts the target at its on or off place at once.
    void Set(bool isOn);

protected:
    // At once, from the value last applied.
    void OnStart() override;
    // Stops the target's tweens and slides it there.
    void Change(bool isOn) override;

private:
    Engine::Ref<Engine::RectTransform> _target;
    float _inPosition;
    float _offPosition;
};

}  // namespace Kelbo::Switches::Animations
