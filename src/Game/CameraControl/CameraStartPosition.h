// Sets the first view of the station: the camera's position and size, and the touch control's zoom range.
#pragma once

#include "Kelbo/Initialization/IInitiation.h"
#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {
class Camera;
class TouchCameraController;
}  // namespace Engine

namespace Game::CameraControl {

class CameraStartPosition : public Engine::Component, public Kelbo::Initialization::IInitiation {
public:
    void Init() override;

    // Scene data. The size holds the start size, the smallest and the largest zoom.
    void SetCamera(Engine::Camera* camera) { _camera = camera; }
    void SetTouchCamera(Engine::TouchCameraController* touch) { _touchCamera = touch; }
    void SetPosition(Engine::Vector3 position) { _position = position; }
    void SetCameraSize(Engine::Vector3 size) { _cameraSize = size; }
    Engine::Vector3 Position() const { return _position; }
    Engine::Vector3 CameraSize() const { return _cameraSize; }

private:
    Engine::Camera* _camera = nullptr;
    Engine::TouchCameraController* _touchCamera = nullptr;
    Engine::Vector3 _position{-85, 100, -65};
    Engine::Vector3 _cameraSize{50, 30, 65};
};

}  // namespace Game::CameraControl
