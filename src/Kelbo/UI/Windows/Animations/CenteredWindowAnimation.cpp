// Centred pop-up window animation; the callback hangs on the second scale tween.
#include "Kelbo/UI/Windows/Animations/CenteredWindowAnimation.h"

#include "Kelbo/UI/Windows/Animations/WindowAnimationParts.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::UI::Windows::Animations {

// Opens and closes a window with a fade and a two-step scale running side by side. Open and Close
// both call Begin, build the finishing step with End, and pass it to ScaleTwice, which runs it
// after the second scale. The fade has no completion of its own, so the finish follows the scale's
// 0.15 + 0.045 = 0.195, not FadeTime.
CenteredWindowAnimation::CenteredWindowAnimation(Engine::CanvasGroup* canvasGroup, Engine::GameObject* blockPanel,
                                                 Engine::RectTransform* mainPanel)
    : _canvasGroup(canvasGroup), _blockPanel(blockPanel), _mainPanel(mainPanel) {}

void CenteredWindowAnimation::Open(std::function<void()> callback) {
    WindowAnimationParts::Begin(gameObject(), _blockPanel.Get(), true);
    auto end = WindowAnimationParts::End(gameObject(), _blockPanel.Get(), true, std::move(callback));
    // Set before the tween starts, so that the panel grows from half size to 1.05 and settles at
    // 1, whatever scale it had before.
    if (Engine::RectTransform* panel = _mainPanel.Get()) panel->transform().SetLocalScale({0.5f, 0.5f, 0});
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        Engine::Tweens::Fade(group, 1, FadeTime);
    }
    ScaleTwice(OvershootScale, LongStepTime, 1, ShortStepTime, std::move(end));
}

void CenteredWindowAnimation::Close(std::function<void()> callback) {
    WindowAnimationParts::Begin(gameObject(), _blockPanel.Get(), false);
    auto end = WindowAnimationParts::End(gameObject(), _blockPanel.Get(), false, std::move(callback));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) Engine::Tweens::Fade(group, 0, FadeTime);
    // The step times are swapped against Open: a short swell to 1.05 first, then the long shrink
    // to 0.5, which is the scale Open starts from.
    ScaleTwice(OvershootScale, ShortStepTime, 0.5f, LongStepTime, std::move(end));
}

void CenteredWindowAnimation::ScaleTwice(float first, float firstTime, float second, float secondTime,
                                         std::function<void()> done) {
    Engine::RectTransform* panel = _mainPanel.Get();
    // With nothing to scale, the finish runs at once; otherwise the block panel would stay active
    // and the callback would never come.
    if (!panel) return done();
    // The second scale starts only when the first completes, and the panel may be gone by then, so
    // the completion holds a Ref and tests it.
    Engine::Ref<Engine::RectTransform> panelRef(panel);
    Engine::Tweens::Scale(panel->transform(), first, firstTime)
        .OnComplete([panelRef, second, secondTime, done = std::move(done)] {
            if (!panelRef) return;
            Engine::Tweens::Scale(panelRef->transform(), second, secondTime).OnComplete(done);
        });
}

}  // namespace Kelbo::UI::Windows::Animations
