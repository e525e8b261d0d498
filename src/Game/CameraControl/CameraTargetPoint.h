// Where the camera looks from when it is moved to a place, and how far it zooms there.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Math.h"

namespace Game::CameraControl {

class CameraTargetPoint : public Engine::Component {
public:
    static constexpr int DefaultSize = 5;

    // The position set in the scene, else the target object's own world position.
    Engine::Vector3 Position() const {
        return _hasPosition || !IsAttached() ? _portraitCameraTargetPoint : transform().Position();
    }
    int Size() const { return _portraitCamerasize; }
    void SetPosition(Engine::Vector3 position) {
        _portraitCameraTargetPoint = position;
        _hasPosition = true;
    }
    void SetSize(int size) { _portraitCamerasize = size; }

private:
    Engine::Vector3 _portraitCameraTargetPoint{};
    int _portraitCamerasize = DefaultSize;
    bool _hasPosition = false;
};

}  // namespace Game::CameraControl
