// Fades a window out while another window covers it, and back in afterwards; input is blocked while it fades.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::UI::Windows {

class HidingAnimation : public Engine::Component {
public:
    static constexpr float FadeTime = 0.2f;

    HidingAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel)
        : _canvasGroup(canvasGroup), _blockPanel(blockPanel) {}

    // Alpha 1 to 0, linear; the window itself stays active.
    void Hide();
    // Alpha 0 to 1, linear.
    void Show();

private:
    void FadeTo(float from, float to);

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
    Engine::Ref<Engine::GameObject> _blockPanel;
};

}  // namespace Kelbo::UI::Windows
