// Glides the scene camera to a target and back in half a second, with the player's touch control switched off
// from remembering a view until the return to it completes. While blocked, remembering and returning do nothing.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"
#include "engine/Tween/Sequence.h"

namespace Engine {
class Camera;
class TouchCameraController;
}  // namespace Engine

namespace Game::CameraControl {

class CameraMovementOffset;
class CameraTargetPoint;

class CameraMovement : public Engine::Component {
public:
    static constexpr float MoveToTargetTime = 0.5f;

    // Moves to the target's size and position, keeping the camera's own height.
    void MoveToTarget(const CameraTargetPoint& target, bool rememberPosition);
    void RememberCurrentPosition();
    // Back to the remembered view; the touch control comes back on when that move completes.
    void ReturnToRememberedPosition();
    // Remembers the current view without touching the touch control.
    void RerememberPosition();
    void SetBlock(bool isBlock) { _isBlock = isBlock; }
    bool IsBlock() const { return _isBlock; }

    bool IsMoving() const { return _sequence.IsActive(); }
    float RememberedSize() const { return _rememberCameraSize; }
    Engine::Vector3 RememberedPosition() const { return _rememberCameraPosition; }
    // The height every move keeps; taken from the camera on first use, after the start position has been set.
    float CameraHeight();

    // Scene data.
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetTouchCamera(Engine::TouchCameraController* touch) { _touchCamera = touch; }
    void SetCameraMovementOffset(CameraMovementOffset* offset) { _cameraMovementOffset = offset; }
    Engine::Camera* Camera() const { return _camera; }

    void OnDestroy() override;

private:
    void ChangeSequence(float size, Engine::Vector3 position, bool enableTouchAtEnd);

    Engine::Camera* _camera = nullptr;
    Engine::TouchCameraController* _touchCamera = nullptr;
    CameraMovementOffset* _cameraMovementOffset = nullptr;
    float _rememberCameraSize = 0.0f;
    Engine::Vector3 _rememberCameraPosition{};
    Engine::Sequence _sequence;
    bool _hasHeight = false;
    float _cameraPositionY = 0.0f;
    bool _isBlock = false;
};

}  // namespace Game::CameraControl
