// A desk point with a queue: the head of the queue is served on the point state's service timer, then walks to
// the output place (if any) and is let go.
#pragma once

#include <vector>

#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Visitors/Queue/VisitorQueue.h"
#include "Kelbo/Time/Timer/ITemporary.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld::Service {

class QueueServicePoint : public ServicePoint, public Kelbo::Time::Timer::ITemporary {
public:
    using VisitorQueue = Game::Visitors::Queue::VisitorQueue;
    using GatheringPlace = Game::Interaction::Gathering::Common::GatheringPlace;

    QueueServicePoint() = default;
    QueueServicePoint(int id, VisitorQueue* queue, GatheringPlace* outputPoint = nullptr);

    Engine::Sink<Visitor*>& VisitorLeft() override { return _visitorLeft; }

    void Init(PointState& state) override;
    // 0 while the point state is closed, else the queue's free places.
    int GetFreePlacesCount() const override;
    bool TryAddVisitor(Visitor* visitor) override;
    bool TryLoadVisitor(Visitor* visitor) override;
    // Open and the queue's last place free.
    bool IsFree() const;

    // The point state's service timer; null until Init.
    Kelbo::Time::Timer::ITimer* Timer() override;

    // Scene data.
    void SetQueue(VisitorQueue* queue) { _queue = queue; }
    void SetOutputPoint(GatheringPlace* outputPoint) { _outputPoint = outputPoint; }
    VisitorQueue* Queue() const { return _queue.Get(); }
    GatheringPlace* OutputPoint() const { return _outputPoint.Get(); }

    void OnDestroy() override;

private:
    void OnReached();
    void OnServiced();
    void OnQueueVisitorLeft(Visitor* visitor);
    void OnOutputVisitorLeft(Visitor* visitor);
    void OnQueueVisitorCountChanged(int count);

    Engine::Ref<VisitorQueue> _queue;
    Engine::Ref<GatheringPlace> _outputPoint;
    Engine::Event<Visitor*> _visitorLeft;
    // Served visitors on their way through the output place; an output place shared by several points lets go
    // of the others' visitors too, and those are not this point's to pass on.
    std::vector<Visitor*> _leaving;
    Engine::ScopedConnection<> _serviced;
    Engine::ScopedConnection<> _reached;
    Engine::ScopedConnection<Visitor*> _queueVisitorLeft;
    Engine::ScopedConnection<int> _queueVisitorCount;
    Engine::ScopedConnection<Visitor*> _outputVisitorLeft;
};

}  // namespace Game::GameWorld::Service
