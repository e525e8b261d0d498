// A twelve-step spinner: the panel turns by 30 degrees every tick while enabled.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI {

class LoadingAnimation : public Engine::Component {
public:
    static constexpr float StepDegrees = -30;

    LoadingAnimation(Engine::GameObject* animationPanel, float tickTime)
        : _animationPanel(animationPanel), _tickTime(tickTime) {}

    void OnEnable() override;
    void Update() override;

private:
    Engine::Ref<Engine::GameObject> _animationPanel;
    float _tickTime;
    float _time = 0;
};

}  // namespace Kelbo::UI
