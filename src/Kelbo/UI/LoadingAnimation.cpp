// Spinner steps.
#include "Kelbo/UI/LoadingAnimation.h"

#include "engine/Core/Time.h"

namespace Kelbo::UI {

// Turns the panel in separate steps: Update adds up frame time and, once a tick has passed,
// rotates the panel by StepDegrees about Z. Enabling puts it back to no rotation.
void LoadingAnimation::OnEnable() {
    if (Engine::GameObject* panel = _animationPanel.Get()) panel->transform().SetLocalRotation(Engine::Quaternion::Identity());
}

void LoadingAnimation::Update() {
    _time += Engine::Time::DeltaTime();
    if (_time < _tickTime) return;
    // Time beyond the tick is dropped, not carried over, so one frame turns the panel by one step
    // at most, however long it was.
    _time = 0;
    if (Engine::GameObject* panel = _animationPanel.Get()) {
        Engine::Transform& t = panel->transform();
        t.SetLocalRotation(t.LocalRotation() * Engine::Quaternion::Euler({0, 0, StepDegrees}));
    }
}

}  // namespace Kelbo::UI
