// Pops the window's main panel out of the centre (scale past 1 and back) while fading it in; the reverse on close.
#pragma once

#include "Kelbo/UI/Windows/Animations/Common/IWindowAnimation.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
}

namespace Kelbo::UI::Windows::Animations {

class CenteredWindowAnimation : public Engine::Component, public Common::IWindowAnimation {
public:
    static constexpr float FadeTime = 0.2f;
    static constexpr float OvershootScale = 1.05f;
    static constexpr float LongStepTime = 0.15f;
    static constexpr float ShortStepTime = 0.045f;

    CenteredWindowAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel,
                            Engine::RectTransform* mainPanel);

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

private:
    // Scale to first over firstTime, then to second over secondTime, then done.
    void ScaleTwice(float first, float firstTime, float second, float secondTime, std::function<void()> done);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
    Engine::Ref<Engine::RectTransform> _mainPanel;
};

}  // namespace Kelbo::UI::Windows::Animations
