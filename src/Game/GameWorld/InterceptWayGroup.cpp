// Drawing street visitors into the building.
#include "Game/GameWorld/InterceptWayGroup.h"

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Ways/Way.h"
#include "engine/Core/Transform.h"
#include "engine/System/Random.h"

namespace Game::GameWorld {

void InterceptWayGroup::Awake() {
    if (_inWay) _inWayLeft = _inWay->VisitorLeft().Connect(this, &InterceptWayGroup::OnInWayVisitorLeft);
}

void InterceptWayGroup::OnDestroy() {
    _inWayLeft.Reset();
}

void InterceptWayGroup::AddVisitor(Visitor* visitor) {
    _outWay->AddVisitor(visitor, static_cast<Engine::Transform*>(nullptr));
}

// Both ends of the roll are possible, and a roll equal to the chance draws the visitor in.
void InterceptWayGroup::OnInWayVisitorLeft(Visitor* visitor) {
    const float roll = Engine::Random::Range(0.0f, 100.0f);
    if (_interceptChance >= static_cast<double>(roll)) {
        VisitorLeft.Raise(this, visitor);
    } else {
        AddVisitor(visitor);
    }
}

}  // namespace Game::GameWorld
