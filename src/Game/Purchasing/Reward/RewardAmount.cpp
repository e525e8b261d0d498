// Turning a reward amount into whole units.
#include "Game/Purchasing/Reward/RewardAmount.h"

#include <cmath>
#include <limits>

namespace Game::Purchasing::Reward {

int WholePart(double amount) {
    if (std::isnan(amount)) return 0;
    // Clamped first: converting a double outside the int range is undefined.
    constexpr double lowest = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<int>::max());
    if (amount <= lowest) return std::numeric_limits<int>::min();
    if (amount >= highest) return std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(amount));
}

}  // namespace Game::Purchasing::Reward
