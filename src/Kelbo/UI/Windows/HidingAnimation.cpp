// Covered-window fade.
#include "Kelbo/UI/Windows/HidingAnimation.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::UI::Windows {

// Fades the canvas group between opaque and transparent with the block panel switched on, and
// switches the panel off once either fade ends.
void HidingAnimation::Hide() { FadeTo(1, 0); }

void HidingAnimation::Show() { FadeTo(0, 1); }

void HidingAnimation::FadeTo(float from, float to) {
    if (Engine::GameObject* panel = _blockPanel.Get()) panel->SetActive(true);
    Engine::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return;
    group->SetAlpha(from);
    // The completion gets its own reference, so it needs neither this component nor a panel that
    // still exists.
    Engine::Ref<Engine::GameObject> panel = _blockPanel;
    Engine::Tweens::Fade(group, to, FadeTime).SetEase(Engine::Ease::Linear).OnComplete([panel] {
        if (panel) panel->SetActive(false);
    });
}

}  // namespace Kelbo::UI::Windows
