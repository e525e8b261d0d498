// Bobs its object one unit down and back up in world Y for as long as it is enabled.
#pragma once

#include "engine/Core/Component.h"

namespace Kelbo::Animations {

class SoarAnimation : public Engine::Component {
public:
    explicit SoarAnimation(float movementTime = 1) : _movementTime(movementTime) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MoveDown();
    void MoveUp();

    float _movementTime;
    float _top = 0;
    float _bottom = 0;
};

}  // namespace Kelbo::Animations
