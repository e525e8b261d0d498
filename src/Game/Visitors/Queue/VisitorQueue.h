// The line in front of a service desk: place 0 is the head, where the visitor is served. A new visitor takes the
// first free place; when the head is released, every waiting visitor moves up one place, in order.
#pragma once

#include <vector>

#include "Game/Delegates/VisitorDelegates.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Visitors::Queue {

class VisitorQueuePoint;

class VisitorQueue : public Engine::Component {
public:
    // The head visitor has been released.
    Game::Delegates::VisitorLeft VisitorLeft;
    // The head place's visitor has arrived and turned.
    Engine::Event<> Reached;
    // The new number of visitors, after every change.
    Engine::Event<int> VisitorCountValueChanged;

    // Visitors held, walking in or standing.
    int VisitorCount() const { return _visitorCount; }

    // The first free place takes the visitor; false (nothing changed) when it is busy or refuses.
    bool TryAddVisitor(Game::Visitors::Common::Visitor* visitor);
    bool TryLoadVisitor(Game::Visitors::Common::Visitor* visitor);
    // The last place is free.
    bool IsFree() const;
    int GetFreePointCount() const;
    // Releases the head visitor through VisitorLeft and moves the others up; nothing happens on an empty head.
    void ToFree();

    // Scene data: the places in queue order.
    void SetPoints(std::vector<VisitorQueuePoint*> points) { _points = std::move(points); }
    const std::vector<VisitorQueuePoint*>& Points() const { return _points; }

    void Awake() override;
    void OnDestroy() override;

private:
    void SetVisitorCount(int count);
    VisitorQueuePoint* FirstFreePoint() const;
    void OnHeadReached();

    std::vector<VisitorQueuePoint*> _points;
    int _visitorCount = 0;
    VisitorQueuePoint* _headQueuePoint = nullptr;
    Engine::ScopedConnection<> _headReached;
};

}  // namespace Game::Visitors::Queue
