// The first view.
#include "Game/CameraControl/CameraStartPosition.h"

#include "engine/Core/Transform.h"
#include "engine/World/Camera.h"
#include "engine/World/TouchCameraController.h"

namespace Game::CameraControl {

// Applies the zoom range before the start size, skipping whichever component is not set; the
// defaults start at size 50 within a range of 30 to 65.
void CameraStartPosition::Init() {
    if (_touchCamera) _touchCamera->SetZoomRange(_cameraSize.y, _cameraSize.z);
    if (!_camera) return;
    _camera->SetOrthographicSize(_cameraSize.x);
    _camera->transform().SetPosition(_position);
}

}  // namespace Game::CameraControl
