// Emptying on a tap.
#include "Game/GameWorld/Fillable/FillableEntitySelector.h"

#include "Game/GameWorld/Fillable/FillableEntity.h"
#include "Game/Particles/MoneyParticle.h"
#include "Kelbo/Common/Selectable/SelectableBehaviour.h"

namespace Game::GameWorld::Fillable {

// Turns each selection into a Clear on the entity followed by the particle, skipping whichever of
// them is null; without a selectable nothing is connected.
void FillableEntitySelector::OnEnable() {
    if (_selectable) _selected = _selectable->Selected().Connect(this, &FillableEntitySelector::OnSelected);
}

void FillableEntitySelector::OnSelected() {
    if (_fillableEntity) _fillableEntity->Clear();
    if (_moneyParticle) _moneyParticle->Play();
}

}  // namespace Game::GameWorld::Fillable
