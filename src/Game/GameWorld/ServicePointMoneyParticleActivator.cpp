// Money burst per service.
#include "Game/GameWorld/ServicePointMoneyParticleActivator.h"

#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::GameWorld {

void ServicePointMoneyParticleActivator::Awake() {
    Service::ServicePoint* point = _servicePoint.Get();
    auto* state = point ? point->ServicePointState() : nullptr;
    if (!state) {
        Engine::Log::Error("ServicePointMoneyParticleActivator on '", gameObject().Name(),
                           "': its service point is missing or not bound yet; it will show no money.");
        return;
    }
    _serviced = state->Serviced.Connect(this, &ServicePointMoneyParticleActivator::OnServiced);
}

void ServicePointMoneyParticleActivator::OnDestroy() {
    _serviced.Reset();
}

void ServicePointMoneyParticleActivator::OnServiced() {
    if (Particles::MoneyParticle* particle = _moneyParticle.Get()) particle->Play();
}

}  // namespace Game::GameWorld
