/*
 * Turns a press and release from the tap action into a selection. The press stores its time and
 * place, the release is measured against both, and a release that passes casts a ray through the
 * camera to find what to select. The handlers are attached while the component is enabled, and
 * _listening keeps them from being added twice.
 */
#include "Game/Selectable/TapOnField.h"

#include <cmath>

#include "Game/Selectable/TapOnFieldAction.h"
#include "Kelbo/Common/Selectable/ISelectable.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Time.h"
#include "engine/World/Camera.h"
#include "engine/World/Physics.h"

namespace Game::Selectable {

void TapOnField::SetTapOnFieldAction(TapOnFieldAction* action) {
    // Must run before the assignment: it removes the handlers through _tapOnFieldAction, which
    // still refers to the old action here.
    OnDisable();
    _tapOnFieldAction = action;
    if (IsAttached() && IsActiveAndEnabled()) OnEnable();
}

void TapOnField::SetCamera(Engine::Camera* camera) {
    _camera = camera;
}

void TapOnField::OnEnable() {
    if (TapOnFieldAction* action = _tapOnFieldAction.Get(); action && !_listening) {
        action->Began.Add(this, &TapOnField::OnBegan);
        action->Ended.Add(this, &TapOnField::OnEnded);
        _listening = true;
    }
}

void TapOnField::OnDisable() {
    if (TapOnFieldAction* action = _tapOnFieldAction.Get(); action && _listening) {
        action->Began.Remove(this, &TapOnField::OnBegan);
        action->Ended.Remove(this, &TapOnField::OnEnded);
    }
    // Cleared even when the action no longer exists, so that OnEnable can subscribe to the next
    // one.
    _listening = false;
}

void TapOnField::OnBegan(Engine::Vector2 position) {
    _timeDown = Engine::Time::RealtimeSinceStartup();
    _startTouchPosition = {position.x, position.y, 0};
}

void TapOnField::OnEnded(Engine::Vector2 position) {
    const float dx = position.x - _startTouchPosition.x;
    const float dy = position.y - _startTouchPosition.y;
    // The limit itself still counts as a tap: a move of (18, 24) measures exactly 30 and passes,
    // (24, 24) measures about 33.9 and does not.
    if (std::sqrt(dx * dx + dy * dy) > MaxDistance) return;
    // Whole milliseconds, as a clock would give them: frame times summed in floating point do not add up exactly.
    const long long held = std::llround((Engine::Time::RealtimeSinceStartup() - _timeDown) * 1000.0);
    // After rounding, 300.4 ms is 300 and passes, while 300.6 ms is 301 and is dropped.
    if (held > MaxMilliseconds) return;
    SelectAt(position);
}

void TapOnField::SelectAt(Engine::Vector2 position) {
    Engine::Camera* camera = _camera.Get();
    if (camera == nullptr) return;
    // RaycastAll gives the hits nearest first, equal distances in the cast's order.
    for (const Engine::RaycastHit& hit : Engine::Physics::RaycastAll(camera->ScreenPointToRay(position))) {
        if (hit.collider == nullptr) continue;
        // A hit without a selectable does not block the ones behind it; the loop goes on to the
        // next nearest.
        if (auto* selectable = hit.collider->gameObject().GetComponent<Kelbo::Common::Selectable::ISelectable>()) {
            selectable->Select();
            return;
        }
    }
}

}  // namespace Game::Selectable
