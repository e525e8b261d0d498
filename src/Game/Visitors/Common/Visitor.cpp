// Visitor: finding its movement and going back to the pool.
#include "Game/Visitors/Common/Visitor.h"

#include "Game/Visitors/Common/VisitorMovement.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/World/ObjectPool.h"

namespace Game::Visitors::Common {

void Visitor::Awake() {
    if (!_movement) _movement = GetComponent<VisitorMovement>();
}

void Visitor::Destroy() {
    if (_movement) _movement->Stop();
    State.VisitedRooms.clear();
    if (!Engine::ObjectPool::ReturnToPool(gameObject())) Engine::Destroy(&gameObject());
}

}  // namespace Game::Visitors::Common
