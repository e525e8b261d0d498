// Slides the window's main panel up by its own height while fading in; back down (in-quad) on close. The scene
// lays the panel out so that anchored Y 0 is its hidden place and Y = its height its shown place.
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

class RetractableWindowAnimation : public Engine::Component, public Common::IWindowAnimation {
public:
    RetractableWindowAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel,
                               Engine::RectTransform* mainPanel, float animationTime = 0.2f);

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

    // The panel height, read when created.
    void Awake() override;

private:
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
    Engine::Ref<Engine::RectTransform> _mainPanel;
    float _animationTime;
    float _distance = 0;
};

}  // namespace Kelbo::UI::Windows::Animations
