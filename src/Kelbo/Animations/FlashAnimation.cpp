// Blink loop: in-quad up, out-quad down, chained from each completion.
#include "Kelbo/Animations/FlashAnimation.h"

#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::Animations {

// Blinks the group's alpha from 0 to 1 and back while enabled, one blink lasting twice _fadeTime,
// with FadeIn and FadeOut each starting the other on completion.
void FlashAnimation::OnEnable() {
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    // Needed on every enable: OnDisable leaves the alpha where the kill caught it, say at 0.6.
    group->SetAlpha(0);
    FadeIn();
}

void FlashAnimation::OnDisable() {
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) Engine::Tweens::Kill(group);
}

void FlashAnimation::FadeIn() {
    Engine::Ref<FlashAnimation> self(this);
    Engine::Tweens::Fade(_canvasGroup.Get(), 1, _fadeTime).SetEase(Engine::Ease::InQuad).OnComplete([self] {
        if (self) self->FadeOut();
    });
}

void FlashAnimation::FadeOut() {
    Engine::Ref<FlashAnimation> self(this);
    Engine::Tweens::Fade(_canvasGroup.Get(), 0, _fadeTime).SetEase(Engine::Ease::OutQuad).OnComplete([self] {
        if (self) self->FadeIn();
    });
}

}  // namespace Kelbo::Animations
