/*
 * Moves one shared hand object between its home parent and the control to tap, and pulses its
 * scale there. Placing and pulsing are separate calls, while ReturnToParent undoes both.
 */
#include "Game/Tutorial/Hand.h"

#include "engine/Tween/Ease.h"
#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweens.h"

namespace Game::Tutorial {

void Hand::SetParent(Engine::GameObject* parent) {
    _parent = parent;
}

void Hand::PlaceOn(Engine::GameObject* target) {
    if (!target) return;
    gameObject().SetParent(target, true);
    // Re-parenting kept the hand where it was on screen; this line is what brings it to the
    // target.
    if (Engine::RectTransform* rect = Rect()) rect->SetAnchoredPosition({0, 0});
    gameObject().SetActive(true);
}

void Hand::StayParent() {
    if (Engine::GameObject* home = _parent.Get()) gameObject().SetParent(home, true);
}

void Hand::ReturnToParent() {
    StayParent();
    StopTweens();
    gameObject().SetActive(false);
    // Comes after StopTweens, as a pulse stopped midway leaves the scale between 1 and 1.1.
    gameObject().transform().SetLocalScale({1, 1, 1});
}

void Hand::ScaleAnim() {
    Engine::Transform& t = gameObject().transform();
    // Bound to the same tween target that StopTweens kills, which is how the endless loop gets
    // ended.
    Engine::Sequence pulse = Engine::Sequence::Create(Engine::TweenTarget(t));
    pulse.Append(Engine::Tweens::Scale(t, PulseScale, PulseTime).SetEase(Engine::Ease::InOutQuad))
        .Append(Engine::Tweens::Scale(t, 1.0f, PulseTime).SetEase(Engine::Ease::InOutQuad))
        .SetLoops(-1);
}

void Hand::StopTweens() {
    Engine::Tweens::Kill(Engine::TweenTarget(gameObject().transform()));
}

}  // namespace Game::Tutorial
