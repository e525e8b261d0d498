// Scales a target to a zoom once when created and again on every start; a stop leaves it where it is.
#pragma once

#include "Kelbo/Animations/Common/IAnimation.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"

namespace Engine {
class Transform;
}

namespace Kelbo::Animations {

class ZoomAnimation : public Engine::Component, public Common::IAnimation {
public:
    ZoomAnimation(Engine::Transform* target, Engine::Vector3 targetZoom, float time);

    void StartAnimation() override;
    void StopAnimation() override {}

    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _target;  // the object whose transform is zoomed
    Engine::Vector3 _targetZoom;
    float _time;
};

}  // namespace Kelbo::Animations
