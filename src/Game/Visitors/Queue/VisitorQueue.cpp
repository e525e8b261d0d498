// Joining the line, releasing the head and closing up.
#include "Game/Visitors/Queue/VisitorQueue.h"

#include "Game/Visitors/Queue/VisitorQueuePoint.h"
#include "engine/System/Log.h"

namespace Game::Visitors::Queue {

void VisitorQueue::Awake() {
    _headQueuePoint = _points.empty() ? nullptr : _points.front();
    if (_headQueuePoint) _headReached = _headQueuePoint->Reached.Connect(this, &VisitorQueue::OnHeadReached);
}

void VisitorQueue::OnDestroy() {
    _headReached.Reset();
}

bool VisitorQueue::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    VisitorQueuePoint* point = FirstFreePoint();
    if (!point || !point->TryAddVisitor(visitor)) return false;
    SetVisitorCount(_visitorCount + 1);
    return true;
}

bool VisitorQueue::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    VisitorQueuePoint* point = FirstFreePoint();
    if (!point || !point->TryLoadVisitor(visitor)) return false;
    SetVisitorCount(_visitorCount + 1);
    return true;
}

bool VisitorQueue::IsFree() const {
    return !_points.empty() && !_points.back()->IsBusy();
}

int VisitorQueue::GetFreePointCount() const {
    return static_cast<int>(_points.size()) - _visitorCount;
}

void VisitorQueue::ToFree() {
    Game::Visitors::Common::Visitor* head = nullptr;
    if (_headQueuePoint && _headQueuePoint->IsBusy()) head = _headQueuePoint->ToFree();

    std::size_t m = 0;
    for (std::size_t k = 1; k < _points.size(); ++k) {
        VisitorQueuePoint* from = _points[k];
        if (!from->IsBusy()) continue;
        if (m == k) {
            // Right behind a visitor that kept its place: nothing to move up into.
            ++m;
            continue;
        }
        Game::Visitors::Common::Visitor* visitor = from->ToFree();
        if (_points[m]->TryAddVisitor(visitor)) {
            ++m;
            continue;
        }
        // The place ahead would not take it (a seat whose entry spot is taken): it keeps its own place, and the
        // ones behind close up behind it.
        if (!from->TryAddVisitor(visitor))
            Engine::Log::Error("VisitorQueue '", gameObject().Name(), "': a visitor lost its place");
        m = k + 1;
    }

    if (!head) return;
    SetVisitorCount(_visitorCount - 1);
    VisitorLeft.Raise(head);
}

void VisitorQueue::SetVisitorCount(int count) {
    _visitorCount = count;
    VisitorCountValueChanged.Raise(count);
}

VisitorQueuePoint* VisitorQueue::FirstFreePoint() const {
    for (VisitorQueuePoint* point : _points)
        if (!point->IsBusy()) return point;
    return nullptr;
}

void VisitorQueue::OnHeadReached() {
    Reached.Raise();
}

}  // namespace Game::Visitors::Queue
