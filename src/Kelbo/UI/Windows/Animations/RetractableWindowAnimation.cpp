// Slide-up window animation; the callback hangs on the position tween.
#include "Kelbo/UI/Windows/Animations/RetractableWindowAnimation.h"

#include "Kelbo/UI/Windows/Animations/WindowAnimationParts.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::UI::Windows::Animations {

// Slides the main panel along anchored Y while the canvas group fades for the same time. Awake
// must run before Open, because it stores the panel height as the Y to slide to; Close goes back
// to 0. Both call Begin first and hang the finishing step from End on the slide, not on the fade.
RetractableWindowAnimation::RetractableWindowAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel,
                                                       Engine::RectTransform* mainPanel, float animationTime)
    : _canvasGroup(canvasGroup), _blockPanel(blockPanel), _mainPanel(mainPanel), _animationTime(animationTime) {}

void RetractableWindowAnimation::Awake() {
    // A panel 400 high slides from Y 0 to Y 400. The height is read just once, so a later change
    // of size does not alter the distance.
    if (Engine::RectTransform* panel = _mainPanel.Get()) _distance = panel->Height();
}

void RetractableWindowAnimation::Open(std::function<void()> callback) {
    WindowAnimationParts::Begin(gameObject(), _blockPanel.Get(), true);
    auto end = WindowAnimationParts::End(gameObject(), _blockPanel.Get(), true, std::move(callback));
    Engine::RectTransform* panel = _mainPanel.Get();
    // Puts the panel at its hidden place, so the slide covers the full height even if an earlier
    // one stopped part-way; X is set to 0 as well.
    if (panel) panel->SetAnchoredPosition({0, 0});
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Engine::Tweens::Fade(group, 1, _animationTime);
    }
    // Checked only after the fade has started: without a panel the group still fades in, but the
    // finish does not wait for it.
    if (!panel) return end();
    Engine::Tweens::AnchorPosY(panel, _distance, _animationTime).OnComplete(end);
}

void RetractableWindowAnimation::Close(std::function<void()> callback) {
    WindowAnimationParts::Begin(gameObject(), _blockPanel.Get(), false);
    auto end = WindowAnimationParts::End(gameObject(), _blockPanel.Get(), false, std::move(callback));
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        Engine::Tweens::Fade(group, 0, _animationTime).SetEase(Engine::Ease::InQuad);
    Engine::RectTransform* panel = _mainPanel.Get();
    // Without a panel the finish makes the window inactive right away, although the fade has just
    // begun.
    if (!panel) return end();
    Engine::Tweens::AnchorPosY(panel, 0, _animationTime).SetEase(Engine::Ease::InQuad).OnComplete(end);
}

}  // namespace Kelbo::UI::Windows::Animations
