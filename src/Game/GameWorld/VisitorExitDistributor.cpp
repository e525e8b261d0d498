// From an exit onto the street.
#include "Game/GameWorld/VisitorExitDistributor.h"

#include "Game/GameWorld/BuildingExit.h"
#include "Game/Ways/Way.h"
#include "Kelbo/Common/Extensions/ListExtension.h"
#include "engine/Core/Transform.h"

namespace Game::GameWorld {

// Passes visitors that leave the exit on to a randomly picked way, with the subscription held from
// Awake to OnDestroy. Without an exit nothing is connected and the component stays idle.
void VisitorExitDistributor::Awake() {
    if (_exit) _exitLeft = _exit->VisitorLeft.Connect(this, &VisitorExitDistributor::OnExitVisitorLeft);
}

void VisitorExitDistributor::OnDestroy() {
    _exitLeft.Reset();
}

void VisitorExitDistributor::OnExitVisitorLeft(Visitor* visitor) {
    // The cast gives the null argument the type Engine::Transform*, which a bare nullptr would not
    // carry into the call.
    Kelbo::Common::Extensions::ListExtension::GetRandom(_ways)->AddVisitor(visitor,
                                                                           static_cast<Engine::Transform*>(nullptr));
}

}  // namespace Game::GameWorld
