// Plays a desk's money burst at every finished service of its point.
#pragma once

#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Particles/MoneyParticle.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld {

// Subscribes when it is created, so its point must already be bound to its state: keep its object inactive until
// the world is bound. Created earlier, it logs an error and shows nothing.
class ServicePointMoneyParticleActivator : public Engine::Component {
public:
    ServicePointMoneyParticleActivator() = default;
    ServicePointMoneyParticleActivator(Service::ServicePoint* servicePoint, Particles::MoneyParticle* moneyParticle)
        : _servicePoint(servicePoint), _moneyParticle(moneyParticle) {}

    // Scene data.
    void SetServicePoint(Service::ServicePoint* servicePoint) { _servicePoint = servicePoint; }
    void SetMoneyParticle(Particles::MoneyParticle* moneyParticle) { _moneyParticle = moneyParticle; }
    Service::ServicePoint* ServicePoint() const { return _servicePoint.Get(); }
    Particles::MoneyParticle* MoneyParticle() const { return _moneyParticle.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnServiced();

    Engine::Ref<Service::ServicePoint> _servicePoint;
    Engine::Ref<Particles::MoneyParticle> _moneyParticle;
    Engine::ScopedConnection<> _serviced;
};

}  // namespace Game::GameWorld
