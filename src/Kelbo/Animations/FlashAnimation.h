// Blinks a group between transparent and opaque for as long as it is enabled.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::Animations {

class FlashAnimation : public Engine::Component {
public:
    explicit FlashAnimation(Engine::CanvasGroup* canvasGroup, float fadeTime = 0) : _canvasGroup(canvasGroup), _fadeTime(fadeTime) {}

    void OnEnable() override;
    void OnDisable() override;

private:
    void FadeIn();
    void FadeOut();

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    float _fadeTime;
};

}  // namespace Kelbo::Animations
