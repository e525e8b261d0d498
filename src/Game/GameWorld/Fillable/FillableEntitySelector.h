// A tap on a bin or machine empties it (paid through its collection) and plays the money burst.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Kelbo::Common::Selectable {
// Ties one selectable to one entity and one particle through a scoped connection that lasts from
// OnEnable to OnDisable.
class SelectableBehaviour;
}
namespace Game::Particles {
class MoneyParticle;
}

namespace Game::GameWorld::Fillable {

class FillableEntity;

class FillableEntitySelector : public Engine::Component {
public:
    void SetFillableEntity(FillableEntity* entity) { _fillableEntity = entity; }
    // Takes effect at the next OnEnable, where the connection is made; the entity and the particle
    // are read at each selection, so they can be swapped at any time.
    void SetSelectable(Kelbo::Common::Selectable::SelectableBehaviour* selectable) { _selectable = selectable; }
    void SetMoneyParticle(Particles::MoneyParticle* particle) { _moneyParticle = particle; }
    FillableEntity* Entity() const { return _fillableEntity; }
    Kelbo::Common::Selectable::SelectableBehaviour* Selectable() const { return _selectable; }

    void OnEnable() override;
    void OnDisable() override { _selected.Reset(); }

private:
    void OnSelected();

    // These three pointers are not owned and are never deleted here.
    FillableEntity* _fillableEntity = nullptr;
    Kelbo::Common::Selectable::SelectableBehaviour* _selectable = nullptr;
    Particles::MoneyParticle* _moneyParticle = nullptr;
    Engine::ScopedConnection<> _selected;
};

}  // namespace Game::GameWorld::Fillable
