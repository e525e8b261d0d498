// The station's money per world hour, with a floor.
#include "Game/Purchasing/Reward/Profit/ProfitRate.h"

#include <algorithm>
#include <cmath>

namespace Game::Purchasing::Reward::Profit {

double ProfitRate(const ProfitRateInputs& inputs, double floor) {
    double rate = inputs.RoomsProfitPerHour;
    if (std::isfinite(inputs.PassangersPerHour) && inputs.PassangersPerHour > 0.0) {
        double ratio = inputs.EntranceFlow / inputs.PassangersPerHour;
        ratio = std::isnan(ratio) ? 0.0 : std::clamp(ratio, 0.0, 1.0);
        rate += ratio * inputs.DeptProfitPerHour;
    }
    if (std::isfinite(inputs.BonusFactor) && inputs.BonusFactor > 0.0) rate /= inputs.BonusFactor;
    // std::max would hand a NaN through, so the finite test comes first.
    if (!std::isfinite(rate) || rate < floor) return floor;
    return rate;
}

}  // namespace Game::Purchasing::Reward::Profit
