// Money burst.
#include "Game/Particles/MoneyParticle.h"

namespace Game::Particles {

// Plays the effect, looking its reference up anew on each call.
void MoneyParticle::Play() {
    if (Engine::ParticleEffect* particle = _particle.Get()) particle->Play();
}

}  // namespace Game::Particles
