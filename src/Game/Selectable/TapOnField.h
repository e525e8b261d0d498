// A short tap on the field selects the nearest selectable object under it. A touch that travels more than
// MaxDistance pixels or lasts more than MaxMilliseconds is a drag or a hold and selects nothing.
#pragma once

#include "Game/Selectable/TapOnFieldAction.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/World/Camera.h"

namespace Game::Selectable {

class TapOnField : public Engine::Component {
public:
    static constexpr float MaxDistance = 30.0f;
    static constexpr long long MaxMilliseconds = 300;

    void OnEnable() override;
    void OnDisable() override;

    // Scene data.
    void SetTapOnFieldAction(TapOnFieldAction* action);
    void SetCamera(Engine::Camera* camera);

private:
    void OnBegan(Engine::Vector2 position);
    void OnEnded(Engine::Vector2 position);
    void SelectAt(Engine::Vector2 position);

    Engine::Ref<TapOnFieldAction> _tapOnFieldAction;
    Engine::Ref<Engine::Camera> _camera;
    double _timeDown = 0;  // unaffected by pause and by changes of the device's clock
    Engine::Vector3 _startTouchPosition{};
    bool _listening = false;
};

}  // namespace Game::Selectable
