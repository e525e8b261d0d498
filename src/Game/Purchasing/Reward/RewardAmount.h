// Turning a reward amount (a double) into whole units without undefined conversions.
#pragma once

namespace Game::Purchasing::Reward {

// The amount with its fraction dropped, as a 32-bit int: NaN reads 0, values beyond the int range read as its ends.
int WholePart(double amount);

}  // namespace Game::Purchasing::Reward
