// Inside point, outside point, out.
#include "Game/GameWorld/BuildingExit.h"

#include "Game/Interaction/Gathering/Common/GatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "engine/Core/Transform.h"

namespace Game::GameWorld {

// Chains two gathering places into a way out: leaving the inside point adds the visitor to the
// outside point, and leaving that one raises VisitorLeft.
void BuildingExit::Awake() {
    if (!_insidePoint || !_outsidePoint) return;
    _insideLeft = _insidePoint->VisitorLeft().Connect([this](Visitor* v) { _outsidePoint->TryAddVisitor(v); });
    _outsideLeft = _outsidePoint->VisitorLeft().Connect([this](Visitor* v) { VisitorLeft.Raise(v); });
}

// Needs the inside point; the connections made in Awake carry the visitor on from there.
void BuildingExit::AddVisitor(Visitor* visitor) {
    _insidePoint->TryAddVisitor(visitor);
}

float BuildingExit::GetDistance(const Visitor* visitor) const {
    return Engine::Vector3::Distance(_insidePoint->transform().Position(), visitor->transform().Position());
}

}  // namespace Game::GameWorld
