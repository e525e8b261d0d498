// Camera moves as one sequence of a size tween and a position tween.
#include "Game/CameraControl/CameraMovement.h"

#include "Game/CameraControl/CameraTargetPoint.h"
#include "engine/Core/Transform.h"
#include "engine/Tween/Tweens.h"
#include "engine/World/Camera.h"
#include "engine/World/TouchCameraController.h"

namespace Game::CameraControl {

// Runs each camera move through ChangeSequence, which kills the running sequence before building
// the next, so two moves never pull on the camera at once. Remembering stores the view that a
// later return goes to and disables touch, and only the completed return enables it again. The
// camera's height is read once and then reused, so moves to targets share the same y.
float CameraMovement::CameraHeight() {
    if (!_hasHeight && _camera) {
        _cameraPositionY = _camera->transform().Position().y;
        _hasHeight = true;
    }
    return _cameraPositionY;
}

void CameraMovement::MoveToTarget(const CameraTargetPoint& target, bool rememberPosition) {
    if (rememberPosition) RememberCurrentPosition();
    // Only x and z come from the target: with a target at (10, 3, 20) and a stored height of 100
    // the camera goes to (10, 100, 20).
    Engine::Vector3 position = target.Position();
    position.y = CameraHeight();
    ChangeSequence(static_cast<float>(target.Size()), position, false);
}

void CameraMovement::RememberCurrentPosition() {
    // While blocked, the earlier remembered view and the touch control stay as they are, though
    // MoveToTarget still makes its move.
    if (_isBlock || !_camera) return;
    if (_touchCamera) _touchCamera->SetEnabled(false);
    RerememberPosition();
}

void CameraMovement::ReturnToRememberedPosition() {
    if (_isBlock) return;
    ChangeSequence(_rememberCameraSize, _rememberCameraPosition, true);
}

void CameraMovement::RerememberPosition() {
    if (!_camera) return;
    CameraHeight();
    _rememberCameraSize = _camera->OrthographicSize();
    _rememberCameraPosition = _camera->transform().Position();
}

void CameraMovement::ChangeSequence(float size, Engine::Vector3 position, bool enableTouchAtEnd) {
    // Comes before the camera check, so a running move stops even when there is no camera for a
    // new one.
    _sequence.Kill();
    if (!_camera) return;
    Engine::Camera* camera = _camera;
    Engine::Transform& cameraTransform = camera->transform();
    Engine::Tween sizeTween = Engine::Tweens::To<float>([camera] { return camera->OrthographicSize(); },
                                                        [camera](float s) { camera->SetOrthographicSize(s); }, size,
                                                        MoveToTargetTime, Engine::TweenTarget(camera));
    _sequence = Engine::Sequence::Create();
    // Join runs the position tween alongside the size tween, so the whole move takes 0.5 seconds
    // and not one.
    _sequence.Append(sizeTween).Join(Engine::Tweens::Move(cameraTransform, position, MoveToTargetTime));
    if (enableTouchAtEnd) {
        Engine::TouchCameraController* touch = _touchCamera;
        // The touch control may be gone by the time the move completes, so the callback holds a
        // Ref and tests it instead of keeping the raw pointer.
        Engine::Ref<Engine::TouchCameraController> touchRef(touch);
        _sequence.OnComplete([touchRef] {
            if (auto* t = touchRef.Get()) t->SetEnabled(true);
        });
    }
}

// The size tween's callbacks hold a raw camera pointer, so the sequence must not run on after this
// component.
void CameraMovement::OnDestroy() { _sequence.Kill(); }

}  // namespace Game::CameraControl
