// The walking flag follows the movement; the animations setting is taken again on every spawn.
#include "Game/Visitors/Common/FullVisitorAnimation.h"

#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/Common/VisitorsAnimatorHandler.h"
#include "engine/World/Animator.h"

namespace Game::Visitors::Common {

// Turns the Moved and Stopped events of a visitor's movement into one animator flag, whose name is
// hashed once here. Awake subscribes and registers with the shared handler, OnEnable takes over
// the handler's current setting, and OnDestroy unsubscribes.
const int FullVisitorAnimation::_isWalk = Engine::Animator::StringToHash("IsWalk");

void FullVisitorAnimation::SetActive(bool isActive) {
    Apply(_animator, isActive);
}

void FullVisitorAnimation::Awake() {
    // A movement given through SetMovement before Awake is kept; otherwise the one on the same
    // object is looked up.
    if (!_movement) _movement = GetComponent<VisitorMovement>();
    if (_movement) {
        _movement->Moved.Add(this, &FullVisitorAnimation::OnMoved);
        _movement->Stopped.Add(this, &FullVisitorAnimation::OnStopped);
        _subscribed = true;
    }
    if (VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance()) handler->Add(this);
}

void FullVisitorAnimation::OnEnable() {
    if (VisitorsAnimatorHandler* handler = VisitorsAnimatorHandler::Instance()) SetActive(handler->IsActive());
}

void FullVisitorAnimation::OnDestroy() {
    // The movement may be destroyed before this component, so it is touched only if still alive,
    // and only if Awake subscribed.
    if (_subscribed && Engine::IsAlive(_movement)) {
        _movement->Moved.Remove(this, &FullVisitorAnimation::OnMoved);
        _movement->Stopped.Remove(this, &FullVisitorAnimation::OnStopped);
    }
    _subscribed = false;
}

void FullVisitorAnimation::OnMoved(Visitor*) {
    if (_animator) _animator->SetBool(_isWalk, true);
}

void FullVisitorAnimation::OnStopped(Visitor*) {
    if (_animator) _animator->SetBool(_isWalk, false);
}

}  // namespace Game::Visitors::Common
