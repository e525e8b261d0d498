// One zoom tween per start.
#include "Kelbo/Animations/ZoomAnimation.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"

namespace Kelbo::Animations {

// Starts a scale tween on the target from Awake and from each StartAnimation; a null target is
// kept as a null Ref, which makes a start do nothing.
ZoomAnimation::ZoomAnimation(Engine::Transform* target, Engine::Vector3 targetZoom, float time)
    : _target(target ? &target->gameObject() : nullptr), _targetZoom(targetZoom), _time(time) {}

void ZoomAnimation::Awake() { StartAnimation(); }

void ZoomAnimation::StartAnimation() {
    if (Engine::GameObject* target = _target.Get()) Engine::Tweens::Scale(target->transform(), _targetZoom, _time);
}

}  // namespace Kelbo::Animations
