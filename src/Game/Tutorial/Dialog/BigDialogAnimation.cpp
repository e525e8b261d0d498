// The dialog box's slide and fade.
#include "Game/Tutorial/Dialog/BigDialogAnimation.h"

#include "engine/Tween/Tweens.h"

namespace Game::Tutorial::Dialog {

// Has to run before the first Show or Hide, since both slide between the two positions set here. A
// panel laid out at y = 100 starts from y = -150.
void BigDialogAnimation::Init() {
    if (Engine::RectTransform* panel = _dialogPanel.Get()) _targetPosition = panel->AnchoredPosition();
    _startPosition = {_targetPosition.x, _targetPosition.y - SlideDistance};
}

void BigDialogAnimation::Show() {
    // Stops a running Hide, whose fade would otherwise go on to switch the box off.
    KillTweens();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    Engine::RectTransform* panel = _dialogPanel.Get();
    // Alpha and position are set before the object is activated, so that it comes up already
    // transparent and lowered.
    if (group) group->SetAlpha(0);
    if (panel) panel->SetAnchoredPosition(_startPosition);
    gameObject().SetActive(true);
    if (panel) Engine::Tweens::AnchorPos(panel, _targetPosition, Duration);
    if (group) Engine::Tweens::Fade(group, 1, Duration);
}

void BigDialogAnimation::Hide() {
    KillTweens();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    Engine::RectTransform* panel = _dialogPanel.Get();
    if (group) group->SetAlpha(1);
    if (panel) Engine::Tweens::AnchorPos(panel, _startPosition, Duration);
    Engine::Ref<BigDialogAnimation> self(this);
    // Runs when the fade ends. It holds a Ref and checks it, because the component may be gone by
    // then.
    auto done = [self] {
        BigDialogAnimation* animation = self.Get();
        if (!animation) return;
        animation->KillTweens();
        animation->gameObject().SetActive(false);
        animation->Hidden.Raise();
    };
    // The fade alone signals the end. Without a canvas group the box goes off at once and Hidden
    // is raised before Hide returns, so listeners must connect first.
    if (group)
        Engine::Tweens::Fade(group, 0, Duration).OnComplete(done);
    else
        done();
}

void BigDialogAnimation::KillTweens() {
    if (Engine::RectTransform* panel = _dialogPanel.Get()) Engine::Tweens::Kill(panel);
    if (Engine::CanvasGroup* group = _canvasGroup.Get())
        Engine::Tweens::Kill(static_cast<const Engine::Object*>(group));
}

void BigDialogAnimation::OnDestroy() {
    KillTweens();
}

}  // namespace Game::Tutorial::Dialog
