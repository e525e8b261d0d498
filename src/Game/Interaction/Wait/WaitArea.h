// A rectangle of floor where visitors wait: each walks to a random spot, turns to the area's facing and, a fixed
// wall-clock time after it arrived, is released to the owner, strictly in the order the visitors were added.
#pragma once

#include <deque>
#include <memory>

#include "Game/Delegates/VisitorDelegates.h"
#include "Game/Interaction/RecordReserve.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/System/WallClock.h"

namespace Engine {
class Transform;
}

namespace Game::Interaction::Wait {

class WaitArea : public Engine::Component {
public:
    // One visitor held by an area: walking to its spot, then waiting there.
    class VisitorInWaitArea {
    public:
        VisitorInWaitArea() = default;
        ~VisitorInWaitArea();
        VisitorInWaitArea(const VisitorInWaitArea&) = delete;
        VisitorInWaitArea& operator=(const VisitorInWaitArea&) = delete;

        Game::Visitors::Common::Visitor* Visitor() const { return _visitor.Get(); }
        // Arrived and waiting.
        bool IsWiting = false;
        // Wall-clock instant of arrival.
        Engine::Instant StartWaitTime{};
        Engine::Quaternion Rotate;

        void Set(Game::Visitors::Common::Visitor* visitor, Engine::Vector3 spot, Engine::Quaternion rotation);
        // Stops a visitor still walking and forgets it.
        void Clear();

    private:
        void OnVisitorStopped(Game::Visitors::Common::Visitor* visitor);
        void Unsubscribe();

        Engine::Ref<Game::Visitors::Common::Visitor> _visitor;
    };

    static constexpr int InfinityPlaces = -1;

    Game::Delegates::VisitorLeft VisitorLeft;

    // Full once it holds more than its place count (never with no limit); the owner asks before admitting.
    bool IsFull() const;
    // Always takes the visitor.
    void AddVisitor(Game::Visitors::Common::Visitor* visitor);
    // The visitor added first, walking or waiting, stopped; no VisitorLeft.
    bool TryGetVisitor(Game::Visitors::Common::Visitor*& visitor);
    int VisitorCount() const { return static_cast<int>(_waitAreaVisitors.size()); }

    // Scene data.
    void SetTopLeftPoint(Engine::Transform* point) { _topLeftPoint = point; }
    void SetBottomRightPoint(Engine::Transform* point) { _bottomRightPoint = point; }
    void SetRotatePoint(Engine::Transform* point) { _rotatePoint = point; }
    void SetWaitingTimeInSeconds(float seconds) { _waitingTimeInSeconds = seconds; }
    void SetPlaceCount(int count) { _placeCount = count; }
    Engine::Transform* TopLeftPoint() const { return _topLeftPoint; }
    Engine::Transform* BottomRightPoint() const { return _bottomRightPoint; }
    Engine::Transform* RotatePoint() const { return _rotatePoint; }
    float WaitingTimeInSeconds() const { return _waitingTimeInSeconds; }
    int PlaceCount() const { return _placeCount; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using Reserve = RecordReserve<VisitorInWaitArea>;

    void ConnectTicker();
    void OnTick();
    void Recycle(std::unique_ptr<VisitorInWaitArea> record);

    Engine::Transform* _topLeftPoint = nullptr;
    Engine::Transform* _bottomRightPoint = nullptr;
    Engine::Transform* _rotatePoint = nullptr;
    float _waitingTimeInSeconds = 0;
    int _placeCount = InfinityPlaces;
    std::deque<std::unique_ptr<VisitorInWaitArea>> _waitAreaVisitors;
    Engine::Ref<Kelbo::Time::Timer::TimerTicker> _timerTicker;
    Engine::ScopedConnection<> _tick;
    bool _isInfinityPlaces = true;
};

}  // namespace Game::Interaction::Wait
