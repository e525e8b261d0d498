// Fades the window in and out.
#pragma once

#include "Kelbo/UI/Windows/Animations/Common/IWindowAnimation.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::UI::Windows::Animations {

// Keeps what the fade works on: the canvas group whose alpha changes and the block panel that
// stays active until the fade ends. Either may be null.
class EmergenceWindowAnimation : public Engine::Component, public Common::IWindowAnimation {
public:
    // The same length serves opening and closing.
    static constexpr float FadeTime = 0.275f;

    EmergenceWindowAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel)
        : _canvasGroup(canvasGroup), _blockPanel(blockPanel) {}

    void Open(std::function<void()> callback) override;
    void Close(std::function<void()> callback) override;

private:
    // When this is empty, the window opens or closes at once, without a fade.
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
};

}  // namespace Kelbo::UI::Windows::Animations
