// Queue desk point.
#include "Game/GameWorld/Service/QueueServicePoint.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Game::GameWorld::Service {

// Runs a desk fed by a queue, with an optional output place behind it. A visitor reaching the desk
// starts the service on the bound state; when the state reports it done, the queue is told to free
// its visitor, who then goes through the output place, if there is one, before the point reports
// it as left. Init must run first, since it binds the state and makes all the connections.
QueueServicePoint::QueueServicePoint(int id, VisitorQueue* queue, GatheringPlace* outputPoint)
    : _queue(queue), _outputPoint(outputPoint) {
    _id = id;
}

void QueueServicePoint::Init(PointState& state) {
    VisitorQueue* queue = _queue.Get();
    // Thrown before the state is bound or anything connected, so a failed Init leaves no half-made
    // connections.
    if (!queue) throw std::logic_error("The queue service point " + std::to_string(_id) + " has no queue.");
    Bind(state);
    _serviced = state.Serviced.Connect(this, &QueueServicePoint::OnServiced);
    _reached = queue->Reached.Connect(this, &QueueServicePoint::OnReached);
    _queueVisitorLeft = queue->VisitorLeft.Connect(this, &QueueServicePoint::OnQueueVisitorLeft);
    _queueVisitorCount = queue->VisitorCountValueChanged.Connect(this, &QueueServicePoint::OnQueueVisitorCountChanged);
    if (GatheringPlace* output = _outputPoint.Get())
        _outputVisitorLeft = output->VisitorLeft().Connect(this, &QueueServicePoint::OnOutputVisitorLeft);
    // Raised last, when the queue and output events are already connected.
    RaiseBound();
}

int QueueServicePoint::GetFreePlacesCount() const {
    VisitorQueue* queue = _queue.Get();
    // A closed desk offers no places, even if its queue has gaps.
    if (!IsStateOpen() || !queue) return 0;
    return queue->GetFreePointCount();
}

bool QueueServicePoint::TryAddVisitor(Visitor* visitor) {
    VisitorQueue* queue = _queue.Get();
    if (!IsStateOpen() || !queue) return false;
    return queue->TryAddVisitor(visitor);
}

bool QueueServicePoint::TryLoadVisitor(Visitor* visitor) {
    VisitorQueue* queue = _queue.Get();
    if (!IsStateOpen() || !queue) return false;
    return queue->TryLoadVisitor(visitor);
}

bool QueueServicePoint::IsFree() const {
    VisitorQueue* queue = _queue.Get();
    return IsStateOpen() && queue && queue->IsFree();
}

Kelbo::Time::Timer::ITimer* QueueServicePoint::Timer() {
    PointState* state = ServicePointState();
    // Null as long as there is no state, so callers have to check.
    return state ? &state->Timer() : nullptr;
}

void QueueServicePoint::OnDestroy() {
    _serviced.Reset();
    _reached.Reset();
    _queueVisitorLeft.Reset();
    _queueVisitorCount.Reset();
    _outputVisitorLeft.Reset();
}

void QueueServicePoint::OnReached() {
    PointState* state = ServicePointState();
    // An active timer means a service is already running, and a second arrival signal must not
    // start another.
    if (state && !state->Timer().IsActive()) state->Serve();
}

void QueueServicePoint::OnServiced() {
    // Frees the queue only; VisitorLeft is raised from the handlers below, once the visitor is
    // really out.
    if (VisitorQueue* queue = _queue.Get()) queue->ToFree();
}

void QueueServicePoint::OnQueueVisitorLeft(Visitor* visitor) {
    GatheringPlace* output = _outputPoint.Get();
    if (!output) {
        // Without an output place, leaving the queue is leaving the desk.
        _visitorLeft.Raise(visitor);
        return;
    }
    // Noted first: an output place may let the visitor go before TryAddVisitor returns.
    _leaving.push_back(visitor);
    output->TryAddVisitor(visitor);
}

void QueueServicePoint::OnOutputVisitorLeft(Visitor* visitor) {
    auto found = std::find(_leaving.begin(), _leaving.end(), visitor);
    // The output place may release visitors this point did not send; only those noted in the list
    // are passed on.
    if (found == _leaving.end()) return;
    // Removed before the event is raised, so each noted entry is reported once.
    _leaving.erase(found);
    _visitorLeft.Raise(visitor);
}

void QueueServicePoint::OnQueueVisitorCountChanged(int count) {
    // The count is that of the queue, so a visitor on its way through the output place is no
    // longer included.
    SetVisitorCount(count);
}

}  // namespace Game::GameWorld::Service
