// Sliding toggle.
#include "Kelbo/Switches/Animations/RectPosXMoveToggle.h"

#include "engine/Tween/Tweens.h"

namespace Kelbo::Switches::Animations {

void RectPosXMoveToggle::Set(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (!target) return;
    // The whole position is read first so that y and z stay as they are.
    Engine::Vector3 position = target->LocalPosition();
    position.x = isOn ? _inPosition : _offPosition;
    target->SetLocalPosition(position);
}

void RectPosXMoveToggle::OnStart() { Set(_isOn); }

void RectPosXMoveToggle::Change(bool isOn) {
    Engine::RectTransform* target = _target.Get();
    if (!target) return;
    // Without this, a second flip within the 0.1 slide would leave two tweens writing x at once.
    Engine::Tweens::Kill(target);
    Engine::Tweens::LocalMoveX(target, isOn ? _inPosition : _offPosition, _timeAction);
}

}  // namespace Kelbo::Switches::Animations
