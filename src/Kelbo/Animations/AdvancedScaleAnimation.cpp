// Per-axis scale pulse loop, chained from each step's completion.
#include "Kelbo/Animations/AdvancedScaleAnimation.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace Kelbo::Animations {

// Pulses the scale through _upperBound, _lowerBound and 1 in an endless loop. Each step starts the
// next from its completion callback, so killing the running tween ends the loop. The callbacks
// test a Ref to the component before going on.
void AdvancedScaleAnimation::StartAnimation() {
    StopAnimation();
    ToUpper();
}

void AdvancedScaleAnimation::StopAnimation() {
    Engine::Tweens::Kill(&transform());
    transform().SetLocalScale(Engine::Vector3::One());
}

void AdvancedScaleAnimation::OnDestroy() { StopAnimation(); }

void AdvancedScaleAnimation::ToUpper() {
    Engine::Ref<AdvancedScaleAnimation> self(this);
    Engine::Tweens::Scale(transform(), _upperBound, _time)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->ToLower();
        });
}

void AdvancedScaleAnimation::ToLower() {
    Engine::Ref<AdvancedScaleAnimation> self(this);
    // Twice the time, since this step covers both halves, from the top past 1 to the bottom: with
    // the defaults 0.05 in 0.5 s, against 0.025 in 0.25 s for the others.
    Engine::Tweens::Scale(transform(), _lowerBound, 2 * _time)
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self) self->ToRest();
        });
}

void AdvancedScaleAnimation::ToRest() {
    Engine::Ref<AdvancedScaleAnimation> self(this);
    Engine::Tweens::Scale(transform(), Engine::Vector3::One(), _time)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([self] {
            if (self) self->ToUpper();
        });
}

}  // namespace Kelbo::Animations
