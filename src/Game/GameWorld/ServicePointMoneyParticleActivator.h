// Plays a desk's money burst at every finished service of its point.
#pragma once

#include "Game/GameWorld/Service/ServicePoint.h"
#include "Game/Particles/MoneyParticle.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::GameWorld {

// Subscribes to its point's state when it is created; made before the room is bound, it waits for the point's
// binding, so the scene need not hold it back.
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
    void Subscribe();
    void OnServiced();

    Engine::Ref<Service::ServicePoint> _servicePoint;
    Engine::Ref<Particles::MoneyParticle> _moneyParticle;
    Engine::ScopedConnection<> _bound;
    Engine::ScopedConnection<> _serviced;
};

}  // namespace Game::GameWorld
