// Fades a scene picture in on start and out on stop, showing and hiding its own object unless always active.
#pragma once

#include "Kelbo/Animations/Common/IAnimation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Kelbo::Animations {

class FadeAnimation : public Engine::Component, public Common::IAnimation {
public:
    explicit FadeAnimation(Engine::SpriteRenderer* renderer, float fadeTime = 0.25f, bool isAlwaysActive = false);

    void StartAnimation() override;
    void StopAnimation() override;

private:
    void OnFadedOut();

    Engine::Ref<Engine::SpriteRenderer> _renderer;
    float _fadeTime;
    bool _isAlwaysActive;
};

}  // namespace Kelbo::Animations
