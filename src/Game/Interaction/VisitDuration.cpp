// The random spread of a visit's time.
#include "Game/Interaction/VisitDuration.h"

#include "engine/System/Random.h"

namespace Game::Interaction {

double VisitDuration::Draw(const Kelbo::Common::Values::IValue<double>& interactTime) {
    return interactTime.Value() * static_cast<double>(Engine::Random::Range(MinFactor, MaxFactor));
}

}  // namespace Game::Interaction
