// Where the camera looks from when it is moved to a place, and how far it zooms there.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Game::CameraControl {

class CameraTargetPoint : public Engine::Component {
public:
    static constexpr int DefaultSize = 5;

    Engine::Vector3 Position() const { return _portraitCameraTargetPoint; }
    int Size() const { return _portraitCamerasize; }
    void SetPosition(Engine::Vector3 position) { _portraitCameraTargetPoint = position; }
    void SetSize(int size) { _portraitCamerasize = size; }

private:
    Engine::Vector3 _portraitCameraTargetPoint{};
    int _portraitCamerasize = DefaultSize;
};

}  // namespace Game::CameraControl
