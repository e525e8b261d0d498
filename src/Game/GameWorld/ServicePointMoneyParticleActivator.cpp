// Money burst per service.
#include "Game/GameWorld/ServicePointMoneyParticleActivator.h"

#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::GameWorld {

// Plays the money particle each time the point's state reports a finished service. The event
// belongs to the state, which exists only once the point is bound, so Awake either subscribes
// directly or leaves that to Bound.
void ServicePointMoneyParticleActivator::Awake() {
    Service::ServicePoint* point = _servicePoint.Get();
    if (!point) {
        Engine::Log::Error("ServicePointMoneyParticleActivator on '", gameObject().Name(),
                           "' has no service point; it will show no money.");
        return;
    }
    if (point->ServicePointState())
        Subscribe();
    else
        _bound = point->Bound.Connect(this, &ServicePointMoneyParticleActivator::Subscribe);
}

void ServicePointMoneyParticleActivator::OnDestroy() {
    _bound.Reset();
    _serviced.Reset();
}

void ServicePointMoneyParticleActivator::Subscribe() {
    // Ends the wait after the first binding; when Awake calls this directly there is nothing to
    // drop.
    _bound.Reset();
    Service::ServicePoint* point = _servicePoint.Get();
    auto* state = point ? point->ServicePointState() : nullptr;
    if (state) _serviced = state->Serviced.Connect(this, &ServicePointMoneyParticleActivator::OnServiced);
}

void ServicePointMoneyParticleActivator::OnServiced() {
    // The particle is looked up at each service, so a missing one just skips the burst.
    if (Particles::MoneyParticle* particle = _moneyParticle.Get()) particle->Play();
}

}  // namespace Game::GameWorld
