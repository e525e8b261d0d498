// Random free spots in, the first taken spot out.
#include "Game/Interaction/Wait/WaitPlace.h"

#include "Game/Interaction/Wait/WaitPoint.h"

namespace Game::Interaction::Wait {

// Spreads visitors over a fixed set of points. Awake inits the points and builds the occupancy
// array from which adding, loading and taking out pick a point, so those calls return false until
// it has run. A point's VisitorLeft is passed on as the place's own. GetVisitors does not use the
// array and walks the scene list itself.
WaitPlace::WaitPlace() = default;
WaitPlace::~WaitPlace() = default;

void WaitPlace::Awake() {
    std::vector<WaitPoint*> points;
    // Old connections go first, so a repeated Awake does not pass one departure on twice.
    _pointVisitorLeft.clear();
    for (WaitPoint* point : _points) {
        // Empty scene entries stay out of the array, so a point it hands back can be used without
        // a null check.
        if (!point) continue;
        point->Init(_interactTime);
        _pointVisitorLeft.emplace_back(point->VisitorLeft().Connect(this, &WaitPlace::OnPointVisitorLeft));
        points.push_back(point);
    }
    _occupiedGroupArray = std::make_unique<Kelbo::Common::Occupied::OccupiedGroupArray<WaitPoint>>(std::move(points));
}

bool WaitPlace::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    WaitPoint* point = nullptr;
    if (!_occupiedGroupArray || !_occupiedGroupArray->TryGetRandomFreePoint(point)) return false;
    return point->TryAddVisitor(visitor);
}

bool WaitPlace::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    WaitPoint* point = nullptr;
    if (!_occupiedGroupArray || !_occupiedGroupArray->TryGetRandomFreePoint(point)) return false;
    return point->TryLoadVisitor(visitor);
}

bool WaitPlace::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    WaitPoint* point = nullptr;
    if (!_occupiedGroupArray || !_occupiedGroupArray->TryGetOccupiedPoint(point)) return false;
    return point->TryGetVisitor(visitor);
}

std::vector<Game::Visitors::Common::Visitor*> WaitPlace::GetVisitors() {
    std::vector<Game::Visitors::Common::Visitor*> visitors;
    for (WaitPoint* point : _points) {
        if (!point || !point->IsBusy()) continue;
        Game::Visitors::Common::Visitor* visitor = nullptr;
        // This frees the point too, so a second call straight afterwards returns an empty list.
        if (point->TryGetVisitor(visitor)) visitors.push_back(visitor);
    }
    return visitors;
}

void WaitPlace::OnPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    _visitorLeft.Raise(visitor);
}

}  // namespace Game::Interaction::Wait
