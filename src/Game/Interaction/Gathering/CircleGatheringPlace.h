// A gathering place that releases a visitor on arrival or, at a heartbeat, as soon as it is within a distance of
// the target.
#pragma once

#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Ref.h"

namespace Game::Interaction::Gathering {

class CircleGatheringPlace : public Common::LimitedGatheringPlace {
public:
    static constexpr float DefaultTargetDistance = 5.0f;

    // Scene data.
    void SetTargetDistance(float distance) { _targetDistance = distance; }
    float TargetDistance() const { return _targetDistance; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ConnectTicker();
    void OnTick();

    float _targetDistance = DefaultTargetDistance;
    Engine::Ref<Kelbo::Time::Timer::TimerTicker> _timerTicker;
    Engine::ScopedConnection<> _tick;
};

}  // namespace Game::Interaction::Gathering
