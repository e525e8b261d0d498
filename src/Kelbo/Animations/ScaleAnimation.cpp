// Scale pulse loop; each step chains the next from its completion, so a kill ends the loop.
#include "Kelbo/Animations/ScaleAnimation.h"

#include "engine/Core/Ref.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"

namespace Kelbo::Animations {

// Swings the uniform scale from 1 to _targetScale.x, down to _targetScale.y and back to 1.
// StartAnimation goes through StopAnimation, so a restart drops the running step and begins at 1.
// One round lasts 4 * _time, which is 1 s by default.
void ScaleAnimation::StartAnimation() {
    StopAnimation();
    ToUpper();
}

void ScaleAnimation::StopAnimation() {
    Engine::Tweens::Kill(&transform());
    transform().SetLocalScale(Engine::Vector3::One());
}

void ScaleAnimation::ToUpper() {
    Engine::Ref<ScaleAnimation> self(this);
    Engine::Tweens::Scale(transform(), _targetScale.x, _time)
        .SetEase(Engine::Ease::OutQuad)
        .OnComplete([self] {
            if (self) self->ToLower();
        });
}

void ScaleAnimation::ToLower() {
    Engine::Ref<ScaleAnimation> self(this);
    Engine::Tweens::Scale(transform(), _targetScale.y, 2 * _time)
        .SetEase(Engine::Ease::InOutQuad)
        .OnComplete([self] {
            if (self) self->ToRest();
        });
}

void ScaleAnimation::ToRest() {
    Engine::Ref<ScaleAnimation> self(this);
    // InQuad ends at its fastest, just where ToUpper's OutQuad begins at its fastest, so the loop
    // passes 1 without a pause.
    Engine::Tweens::Scale(transform(), 1.0f, _time)
        .SetEase(Engine::Ease::InQuad)
        .OnComplete([self] {
            if (self) self->ToUpper();
        });
}

}  // namespace Kelbo::Animations
