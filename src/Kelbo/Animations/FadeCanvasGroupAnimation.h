// Fades a group in on start and out on stop, linearly.
#pragma once

#include "Kelbo/Animations/Common/IAnimation.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::Animations {

class FadeCanvasGroupAnimation : public Engine::Component, public Common::IAnimation {
public:
    explicit FadeCanvasGroupAnimation(Engine::CanvasGroup* canvasGroup, float fadeTime = 0.25f)
        : _canvasGroup(canvasGroup), _fadeTime(fadeTime) {}

    void StartAnimation() override;
    void StopAnimation() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeTime;
};

}  // namespace Kelbo::Animations
