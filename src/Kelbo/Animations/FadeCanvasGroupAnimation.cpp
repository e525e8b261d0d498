// Group fade in and out.
#include "Kelbo/Animations/FadeCanvasGroupAnimation.h"

#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::Animations {

// Fades the group's alpha in from 0 or out to 0, each call first killing the group's running
// tweens so that a start during a fade-out replaces it.
void FadeCanvasGroupAnimation::StartAnimation() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    Engine::Tweens::Kill(group);
    group->SetAlpha(0);
    Engine::Tweens::Fade(group, 1, _fadeTime).SetEase(Engine::Ease::Linear);
}

void FadeCanvasGroupAnimation::StopAnimation() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    Engine::Tweens::Kill(group);
    Engine::Ref<FadeCanvasGroupAnimation> self(this);
    Engine::Tweens::Fade(group, 0, _fadeTime).SetEase(Engine::Ease::Linear).OnComplete([self] {
        // Tweens of the transform run on until the group has faded out.
        if (self) Engine::Tweens::Kill(&self->transform());
    });
}

}  // namespace Kelbo::Animations
