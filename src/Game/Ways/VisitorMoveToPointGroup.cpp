// Walk records of a way, taken from and given back to the shared reserve.
#include "Game/Ways/VisitorMoveToPointGroup.h"

#include <algorithm>

#include "Game/Ways/VisitorMoveToPoint.h"

namespace Game::Ways {

VisitorMoveToPointGroup::VisitorMoveToPointGroup() = default;

// Walks still in progress end with the way; their records stop listening as they go.
VisitorMoveToPointGroup::~VisitorMoveToPointGroup() = default;

VisitorMoveToPoint& VisitorMoveToPointGroup::GetVisitorMoveToPoint() {
    std::unique_ptr<VisitorMoveToPoint> record;
    if (_reserve.empty()) {
        record = std::make_unique<VisitorMoveToPoint>();
    } else {
        record = std::move(_reserve.front());
        _reserve.pop_front();
    }
    _moves.push_back(std::move(record));
    return *_moves.back();
}

void VisitorMoveToPointGroup::Add(Game::Visitors::Common::Visitor* visitor, const Engine::Transform& point, int index) {
    VisitorMoveToPoint& record = GetVisitorMoveToPoint();
    // Listening before the walk starts: the arrival can only come in a later frame, but the order stays safe.
    record.Completed().Add(this, &VisitorMoveToPointGroup::OnCompleted);
    ++_visitorCount;
    record.Set(visitor, point, index);
}

void VisitorMoveToPointGroup::Add(Game::Visitors::Common::Visitor* visitor, const Engine::NavMeshPath& path,
                                  int index) {
    VisitorMoveToPoint& record = GetVisitorMoveToPoint();
    record.Completed().Add(this, &VisitorMoveToPointGroup::OnCompleted);
    ++_visitorCount;
    record.Set(visitor, path, index);
}

void VisitorMoveToPointGroup::OnCompleted(VisitorMoveToPoint* record) {
    Game::Visitors::Common::Visitor* visitor = record->Visitor();
    const int index = record->Index();
    record->Completed().Remove(this, &VisitorMoveToPointGroup::OnCompleted);
    record->Clear();
    auto it = std::find_if(_moves.begin(), _moves.end(), [record](const auto& m) { return m.get() == record; });
    if (it != _moves.end()) {
        _reserve.push_back(std::move(*it));
        _moves.erase(it);
    }
    --_visitorCount;
    VisitorLeft.Raise(visitor, index);
}

}  // namespace Game::Ways
