// How much money a number of minutes of play is worth.
#pragma once

namespace Game::Purchasing {

class IProfitCalculator {
public:
    virtual ~IProfitCalculator() = default;
    virtual double Calculate(double multiplier) const = 0;
};

}  // namespace Game::Purchasing
