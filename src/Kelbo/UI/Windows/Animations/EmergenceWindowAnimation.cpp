// Window fade in and out.
#include "Kelbo/UI/Windows/Animations/EmergenceWindowAnimation.h"

#include "Kelbo/UI/Windows/Animations/WindowAnimationParts.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"

namespace Kelbo::UI::Windows::Animations {

// Fades a window through the alpha of its canvas group. Open and Close both call Begin before the
// tween and leave the finishing step from End to the fade's completion.
void EmergenceWindowAnimation::Open(std::function<void()> callback) {
    WindowAnimationParts::Begin(gameObject(), _blockPanel.Get(), true);
    auto end = WindowAnimationParts::End(gameObject(), _blockPanel.Get(), true, std::move(callback));
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group the finish runs at once, which turns off the block panel that Begin
    // turned on and still runs the callback.
    if (!group) return end();
    // Makes the fade start from fully transparent, whatever alpha the group was left with.
    group->SetAlpha(0);
    Engine::Tweens::Fade(group, 1, FadeTime).OnComplete(end);
}

void EmergenceWindowAnimation::Close(std::function<void()> callback) {
    WindowAnimationParts::Begin(gameObject(), _blockPanel.Get(), false);
    auto end = WindowAnimationParts::End(gameObject(), _blockPanel.Get(), false, std::move(callback));
    Engine::CanvasGroup* group = _canvasGroup.Get();
    // The same shortcut as in Open; here the finish also makes the window inactive.
    if (!group) return end();
    Engine::Tweens::Fade(group, 0, FadeTime).OnComplete(end);
}

}  // namespace Kelbo::UI::Windows::Animations
