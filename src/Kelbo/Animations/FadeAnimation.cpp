// Picture fade in and out.
#include "Kelbo/Animations/FadeAnimation.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/SpriteRenderer.h"

namespace Kelbo::Animations {

// Fades a picture's alpha between 0 and 1 and, unless _isAlwaysActive, ties the object's active
// state to it. Starting activates the object before the fade; stopping deactivates it only once
// the fade-out has completed. Both first kill the renderer's tweens, so the latest call wins.
FadeAnimation::FadeAnimation(Engine::SpriteRenderer* renderer, float fadeTime, bool isAlwaysActive)
    : _renderer(renderer), _fadeTime(fadeTime), _isAlwaysActive(isAlwaysActive) {}

void FadeAnimation::StartAnimation() {
    Engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    // A fade-out left running would end in OnFadedOut and hide the object again.
    Engine::Tweens::Kill(renderer);
    renderer->SetAlpha(0);
    if (!_isAlwaysActive) gameObject().SetActive(true);
    Engine::Tweens::Fade(renderer, 1, _fadeTime);
}

void FadeAnimation::StopAnimation() {
    Engine::SpriteRenderer* renderer = _renderer.Get();
    if (!renderer) return;
    Engine::Tweens::Kill(renderer);
    Engine::Ref<FadeAnimation> self(this);
    Engine::Tweens::Fade(renderer, 0, _fadeTime).OnComplete([self] {
        if (self) self->OnFadedOut();
    });
}

void FadeAnimation::OnFadedOut() {
    Engine::Tweens::Kill(&transform());
    if (!_isAlwaysActive) gameObject().SetActive(false);
}

}  // namespace Kelbo::Animations
