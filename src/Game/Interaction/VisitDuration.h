// How long one timed visit of a rest or inspection point lasts.
#pragma once

#include "Kelbo/Common/Values/IValue.h"

namespace Game::Interaction {

class VisitDuration {
public:
    VisitDuration() = delete;

    static constexpr float MinFactor = 0.9f;
    static constexpr float MaxFactor = 1.1f;

    // The interaction time's current seconds times a factor drawn from 0.9 to 1.1, both ends included.
    static double Draw(const Kelbo::Common::Values::IValue<double>& interactTime);
};

}  // namespace Game::Interaction
