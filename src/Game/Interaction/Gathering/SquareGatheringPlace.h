// A gathering place that releases a visitor as soon as it is inside a rectangle of floor: at once when it is
// offered there, else on arrival or at the first heartbeat that finds it inside.
#pragma once

#include "Game/Interaction/Gathering/Common/LimitedGatheringPlace.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"

namespace Game::Interaction::Gathering {

class SquareGatheringPlace : public Common::LimitedGatheringPlace {
public:
    // Raises VisitorLeft before returning when the visitor is already inside.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor) override;

    // Strictly inside the rectangle of the two corners, on x and z.
    bool IsInside(Engine::Vector3 position) const;

    // Scene data: opposite corners; only x and z count.
    void SetTopLeftPoint(Engine::Transform* point) { _topLeftPoint = point; }
    void SetBottomRightPoint(Engine::Transform* point) { _bottomRightPoint = point; }
    Engine::Transform* TopLeftPoint() const { return _topLeftPoint; }
    Engine::Transform* BottomRightPoint() const { return _bottomRightPoint; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ConnectTicker();
    void OnTick();

    Engine::Transform* _topLeftPoint = nullptr;
    Engine::Transform* _bottomRightPoint = nullptr;
    Engine::Ref<Kelbo::Time::Timer::TimerTicker> _timerTicker;
    Engine::ScopedConnection<> _tick;
};

}  // namespace Game::Interaction::Gathering
