// The station's money per world hour (one real minute) times a number of minutes, without the temporary x2 bonus.
#pragma once

#include <memory>

#include "Game/Purchasing/IProfitCalculator.h"
#include "Kelbo/Common/Values/IValue.h"

namespace Game::Core::World::Departure {
class DeptPointStateCollection;
}
namespace Game::Core::World::Rooms {
class RoomStateCollection;
}
namespace Game::Purchasing::Bonuses {
class TemporaryMoneyBonus;
}

namespace Game::Purchasing::Reward::Profit {

class MoneyProfitCalculator : public IProfitCalculator {
public:
    // The least money per hour a calculation counts.
    static constexpr double _minimum = 1.0;

    // Over the rooms' profit per hour, the tickets room's service flow and the departure points' passengers and
    // profit per hour. None is owned; all must outlive the calculator. The bonus may be null.
    MoneyProfitCalculator(const Kelbo::Common::Values::IValue<double>& roomsProfitPerHour,
                          const Kelbo::Common::Values::IValue<double>& businessFlow,
                          const Kelbo::Common::Values::IValue<double>& deptPointsFlow,
                          const Kelbo::Common::Values::IValue<double>& deptPointsProfitPerHour,
                          const Bonuses::TemporaryMoneyBonus* moneyBonus);
    // Over the business's rooms (the tickets room 201 among them: std::invalid_argument otherwise) and departure
    // points, which must outlive it.
    static std::unique_ptr<MoneyProfitCalculator> Create(const Core::World::Rooms::RoomStateCollection& rooms,
                                                         const Core::World::Departure::DeptPointStateCollection& points,
                                                         const Bonuses::TemporaryMoneyBonus* moneyBonus);

    // max(rate, 1) x multiplier, always finite: a multiplier that is not a number counts as 0, and a product
    // beyond the double range reads as the largest double.
    double Calculate(double multiplier) const override;

private:
    const Kelbo::Common::Values::IValue<double>& _roomsProfitPerHour;
    const Kelbo::Common::Values::IValue<double>& _businessFlow;
    const Kelbo::Common::Values::IValue<double>& _deptPointsFlow;
    const Kelbo::Common::Values::IValue<double>& _deptPointsProfitPerHour;
    const Bonuses::TemporaryMoneyBonus* _moneyBonus;
};

}  // namespace Game::Purchasing::Reward::Profit
