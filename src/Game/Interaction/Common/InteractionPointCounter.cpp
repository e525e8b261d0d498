// Counting open points.
#include "Game/Interaction/Common/InteractionPointCounter.h"

#include "Game/Interaction/Common/InteractionPoint.h"

namespace Game::Interaction::Common {

// Keeps a running count of open points by recounting the whole collection whenever a watched point
// changes. Points already open at construction are counted but not listened to, and null entries
// are skipped. With three points, one of them closed, the value starts at 2 and becomes 3 when
// that one opens.
InteractionPointCounter::InteractionPointCounter(std::vector<InteractionPoint*> collection)
    : _collection(std::move(collection)) {
    for (InteractionPoint* point : _collection)
        if (point && !point->IsOpen())
            _connections.push_back(point->OpenChanged().Connect(this, &InteractionPointCounter::OnOpenChanged));
    Recompute();
}

InteractionPointCounter::~InteractionPointCounter() {
    for (Engine::Connection& connection : _connections) connection.Disconnect();
}

void InteractionPointCounter::OnOpenChanged(bool) {
    Recompute();
}

void InteractionPointCounter::SetValue(int value) {
    _value = value;
    _valueChanged.Raise(value);
}

void InteractionPointCounter::Recompute() {
    int open = 0;
    for (const InteractionPoint* point : _collection)
        if (point && point->IsOpen()) ++open;
    SetValue(open);
}

}  // namespace Game::Interaction::Common
