// Slides the window's main panel in from the right by its own width while fading in; out to the right on close.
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

class RightMoveWindowAnimation : public Engine::Component, public Common::IWindowAnimation {
public:
    RightMoveWindowAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel,
                             Engine::RectTransform* mainPanel, float animationTime = 0.175f);

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

    // The panel width, read when created.
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
    Engine::Ref<Engine::RectTransform> _mainPanel;
    float _animationTime;
    float _distance = 0;
};

}  // namespace Kelbo::UI::Windows::Animations
