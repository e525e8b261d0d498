// Random spots, arrival times on the wall clock, and the release in order at each heartbeat.
#include "Game/Interaction/Wait/WaitArea.h"

#include <stdexcept>

#include "Game/Interaction/FloorProjection.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"
#include "engine/System/Random.h"

namespace Game::Interaction::Wait {

// Keeps the visitors in a queue of records, oldest first. AddVisitor takes a record from the
// reserve and sends the visitor walking; the record notes the arrival itself when the movement
// stops, and OnTick releases from the front those whose time is up. TryGetVisitor takes the front
// one out early, without the event. Records are held by pointer, so their addresses stay fixed
// while the Stopped event refers to them.
WaitArea::VisitorInWaitArea::~VisitorInWaitArea() {
    Unsubscribe();
}

void WaitArea::VisitorInWaitArea::Set(Game::Visitors::Common::Visitor* visitor, Engine::Vector3 spot,
                                      Engine::Quaternion rotation) {
    // Has to run before _visitor is overwritten, because the old subscription is found through it.
    Unsubscribe();
    _visitor = visitor;
    IsWiting = false;
    Rotate = rotation;
    // Subscribed before Move, so that a stop raised during that call is still heard.
    visitor->Movement()->Stopped.Add(this, &VisitorInWaitArea::OnVisitorStopped);
    visitor->Movement()->Move(spot);
}

void WaitArea::VisitorInWaitArea::Clear() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (visitor && !IsWiting) {
        // Unsubscribed before Stop, so that being stopped here cannot count as an arrival and
        // start a turn.
        Unsubscribe();
        visitor->Movement()->Stop();
    }
    _visitor = nullptr;
    IsWiting = false;
}

void WaitArea::VisitorInWaitArea::OnVisitorStopped(Game::Visitors::Common::Visitor* visitor) {
    // Heard once per visit: a later stop of the same visitor must not turn it again or restart its
    // wait.
    visitor->Movement()->Stopped.Remove(this, &VisitorInWaitArea::OnVisitorStopped);
    visitor->Movement()->Rotate(Rotate);
    IsWiting = true;
    // The wait counts from the arrival, not from the end of the turn.
    StartWaitTime = Engine::WallClock::Now();
}

void WaitArea::VisitorInWaitArea::Unsubscribe() {
    Game::Visitors::Common::Visitor* visitor = _visitor.Get();
    if (visitor && visitor->Movement()) visitor->Movement()->Stopped.Remove(this, &VisitorInWaitArea::OnVisitorStopped);
}

bool WaitArea::IsFull() const {
    // With a place count of 4, four visitors still leave the area open and the fifth makes it
    // full.
    return !_isInfinityPlaces && VisitorCount() > _placeCount;
}

void WaitArea::AddVisitor(Game::Visitors::Common::Visitor* visitor) {
    // Checked before a record is taken, so a throw leaves the queue and the reserve untouched.
    if (!_topLeftPoint || !_bottomRightPoint || !_rotatePoint)
        throw std::logic_error("a wait area needs its corners and its facing");
    std::unique_ptr<VisitorInWaitArea> record = Reserve::Of(runtime()).Take();
    const Engine::Vector3 a = _topLeftPoint->Position();
    const Engine::Vector3 b = _bottomRightPoint->Position();
    const float x = Engine::Random::Range(b.x, a.x);
    const float z = Engine::Random::Range(b.z, a.z);
    // On the floor under the rectangle, whatever its height, so that the spot can be reached.
    const Engine::Vector3 spot = FloorProjection::Project(runtime(), x, z, (a.y + b.y) * 0.5f);
    // The plain pointer outlives the move below; the queue already owns the record when Set starts
    // the walk.
    VisitorInWaitArea* added = record.get();
    _waitAreaVisitors.push_back(std::move(record));
    added->Set(visitor, spot, _rotatePoint->Rotation());
}

bool WaitArea::TryGetVisitor(Game::Visitors::Common::Visitor*& visitor) {
    visitor = nullptr;
    if (_waitAreaVisitors.empty()) return false;
    std::unique_ptr<VisitorInWaitArea> record = std::move(_waitAreaVisitors.front());
    _waitAreaVisitors.pop_front();
    visitor = record->Visitor();
    record->Clear();
    Recycle(std::move(record));
    return true;
}

void WaitArea::Awake() {
    // Worked out once, so the place count has to be set before Awake.
    _isInfinityPlaces = _placeCount == InfinityPlaces;
    ConnectTicker();
}

// A heartbeat placed after this object in the scene is found here.
void WaitArea::Start() {
    ConnectTicker();
}

void WaitArea::OnDestroy() {
    _tick.Reset();
    // Clear also stops visitors still walking; destroying the records would only unsubscribe from
    // them.
    for (auto& record : _waitAreaVisitors) record->Clear();
    _waitAreaVisitors.clear();
}

void WaitArea::ConnectTicker() {
    // Awake and Start both call this, and a second connection would run OnTick twice per
    // heartbeat.
    if (_tick.Connected()) return;
    _timerTicker = Kelbo::Time::Timer::TimerTicker::Instance();
    if (auto* ticker = _timerTicker.Get()) _tick = ticker->Tick.Connect(this, &WaitArea::OnTick);
}

void WaitArea::OnTick() {
    const Engine::Instant now = Engine::WallClock::Now();
    while (!_waitAreaVisitors.empty()) {
        VisitorInWaitArea& front = *_waitAreaVisitors.front();
        // The front holds up the whole queue: a visitor behind it that arrived sooner stays until
        // the front has arrived and waited.
        if (!front.IsWiting) return;
        // A clock set back before the arrival counts as an arrival now, so the wait never stretches by the
        // clock's jump.
        if (now < front.StartWaitTime) front.StartWaitTime = now;
        // Several can leave in one tick: with a wait of 10 seconds, a front at 12 and a next at 11
        // both go, and one at 9 ends the loop.
        if (Engine::WallClock::Seconds(now - front.StartWaitTime) < _waitingTimeInSeconds) return;
        std::unique_ptr<VisitorInWaitArea> record = std::move(_waitAreaVisitors.front());
        _waitAreaVisitors.pop_front();
        // Read before Clear, which forgets the visitor. The event comes last, so a listener that
        // adds or takes visitors finds the queue already updated.
        Game::Visitors::Common::Visitor* visitor = record->Visitor();
        record->Clear();
        Recycle(std::move(record));
        VisitorLeft.Raise(visitor);
    }
}

void WaitArea::Recycle(std::unique_ptr<VisitorInWaitArea> record) {
    Reserve::Of(runtime()).Put(std::move(record));
}

}  // namespace Game::Interaction::Wait
