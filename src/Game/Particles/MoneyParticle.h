// The burst of coins a desk shows when it finishes a service.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/Rendering/ParticleEffect.h"

namespace Game::Particles {

class MoneyParticle : public Engine::Component {
public:
    MoneyParticle() = default;
    explicit MoneyParticle(Engine::ParticleEffect* particle) : _particle(particle) {}

    // Scene data: the effect to play.
    void SetParticle(Engine::ParticleEffect* particle) { _particle = particle; }
    Engine::ParticleEffect* Particle() const { return _particle.Get(); }

    // Starts a new burst; nothing when the effect is gone.
    void Play();

private:
    Engine::Ref<Engine::ParticleEffect> _particle;
};

}  // namespace Game::Particles
