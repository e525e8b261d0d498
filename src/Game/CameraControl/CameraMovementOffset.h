// An offset of the camera for the screen's shape; the camera mover does not use it and it is always zero.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {
class RectTransform;
}

namespace Game::CameraControl {

class CameraMovementOffset : public Engine::Component {
public:
    Engine::Vector3 GetOffset() const { return Engine::Vector3{0, 0, 0}; }
    void SetTransformRatio(Engine::RectTransform* rect) { _transformRatio = rect; }

private:
    static constexpr float _baseRatio = 0.625f;
    static constexpr float _cycle = 0.0625f;
    Engine::RectTransform* _transformRatio = nullptr;
};

}  // namespace Game::CameraControl
