// Entry spot, seat and exit spot of a seated queue place.
#include "Game/Visitors/Queue/RestQueuePoint.h"

#include "Game/Interaction/Gathering/GatheringPoint.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/Transform.h"

namespace Game::Visitors::Queue {

void RestQueuePoint::Awake() {
    if (_inputPoint)
        _inputVisitorLeft = _inputPoint->VisitorLeft().Connect(this, &RestQueuePoint::OnInputPointVisitorLeft);
}

void RestQueuePoint::OnDestroy() {
    _inputVisitorLeft.Reset();
}

bool RestQueuePoint::TryAddVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    SetVisitor(visitor);
    // An entry spot that is taken would leave the visitor standing and this place held for good.
    if (!_inputPoint->TryAddVisitor(visitor)) {
        SetVisitor(nullptr);
        return false;
    }
    SetIsBusy(true);
    return true;
}

bool RestQueuePoint::TryLoadVisitor(Game::Visitors::Common::Visitor* visitor) {
    if (IsBusy()) return false;
    SetVisitor(visitor);
    SetIsBusy(true);
    visitor->Movement()->SetPosition(*_restPoint, false);
    Reached.Raise();
    return true;
}

Game::Visitors::Common::Visitor* RestQueuePoint::ToFree() {
    Game::Visitors::Common::Visitor* visitor = Visitor();
    if (!visitor) {
        SetIsBusy(false);
        return nullptr;
    }
    if (_inputPoint->Visitor() == visitor) {
        // Still walking to the entry spot or turning there: the spot lets it go without an event.
        Game::Visitors::Common::Visitor* taken = nullptr;
        _inputPoint->TryGetVisitor(taken);
    }
    visitor->Movement()->SetPosition(*_outputPoint, true);
    SetVisitor(nullptr);
    SetIsBusy(false);
    return visitor;
}

void RestQueuePoint::OnInputPointVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    // The entry spot may be heard by other places too; only this place's own visitor sits down here.
    if (!visitor || visitor != Visitor()) return;
    visitor->Movement()->SetPosition(*_restPoint, false);
    Reached.Raise();
}

}  // namespace Game::Visitors::Queue
