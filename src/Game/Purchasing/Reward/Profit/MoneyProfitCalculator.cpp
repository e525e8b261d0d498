// The station's money per world hour times a number of minutes.
#include "Game/Purchasing/Reward/Profit/MoneyProfitCalculator.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Rooms/Data/RoomConfigLoader.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Reward/Profit/ProfitRate.h"
#include "engine/System/Log.h"

namespace Game::Purchasing::Reward::Profit {

// Turns live station figures into an amount of money for a given multiplier. The calculator keeps
// references to the values, not copies, so each calculation uses the figures of that moment.
// Create picks those values out of the rooms and departure points; Calculate reads them, has
// ProfitRate combine them into an hourly rate and scales the result.
MoneyProfitCalculator::MoneyProfitCalculator(const Kelbo::Common::Values::IValue<double>& roomsProfitPerHour,
                                             const Kelbo::Common::Values::IValue<double>& businessFlow,
                                             const Kelbo::Common::Values::IValue<double>& deptPointsFlow,
                                             const Kelbo::Common::Values::IValue<double>& deptPointsProfitPerHour,
                                             const Bonuses::TemporaryMoneyBonus* moneyBonus)
    : _roomsProfitPerHour(roomsProfitPerHour),
      _businessFlow(businessFlow),
      _deptPointsFlow(deptPointsFlow),
      _deptPointsProfitPerHour(deptPointsProfitPerHour),
      _moneyBonus(moneyBonus) {}

std::unique_ptr<MoneyProfitCalculator> MoneyProfitCalculator::Create(
    const Core::World::Rooms::RoomStateCollection& rooms,
    const Core::World::Departure::DeptPointStateCollection& points, const Bonuses::TemporaryMoneyBonus* moneyBonus) {
    constexpr int ticketsRoom = Core::World::Rooms::Data::RoomConfigLoader::TicketsRoomId;
    const Core::World::Rooms::RoomState* tickets = rooms.GetItem(ticketsRoom);
    if (!tickets) throw std::invalid_argument("The money calculator needs room " + std::to_string(ticketsRoom) + ".");
    // The tickets room's service flow stands for the people let in, and limits how much of the
    // departure income counts.
    return std::make_unique<MoneyProfitCalculator>(rooms.ProfitPerHour(), tickets->Service().Flow(),
                                                   points.PassangersPerHour(), points.ProfitPerHour(), moneyBonus);
}

double MoneyProfitCalculator::Calculate(double multiplier) const {
    ProfitRateInputs inputs;
    inputs.RoomsProfitPerHour = _roomsProfitPerHour.Value();
    inputs.EntranceFlow = _businessFlow.Value();
    inputs.PassangersPerHour = _deptPointsFlow.Value();
    inputs.DeptProfitPerHour = _deptPointsProfitPerHour.Value();
    // Its x2 is already inside the room and ticket profits.
    if (_moneyBonus && _moneyBonus->Timer().IsActive()) inputs.BonusFactor = _moneyBonus->MoneyBonus().Value();
    // For rooms 600, entrance flow 50, passengers 100, departure profit 400 and an active factor
    // of 2, the rate is (600 + 0.5 x 400) / 2 = 400, and a multiplier of 30 gives 12000. A station
    // earning nothing still counts as 1 per hour, which gives 30.
    const double rate = ProfitRate(inputs, _minimum);

    // This test must precede the clamp, which would return a NaN unchanged because its comparisons
    // are all false.
    if (std::isnan(multiplier)) {
        Engine::Log::Warning("money calculator: a multiplier that is not a number counts as 0");
        return 0.0;
    }
    constexpr double largest = std::numeric_limits<double>::max();
    // The rate is finite and at least 1, so an infinite multiplier gives infinity and not NaN, and
    // the clamp brings it back to the largest double. A negative multiplier gives a negative
    // amount.
    return std::clamp(rate * multiplier, -largest, largest);
}

}  // namespace Game::Purchasing::Reward::Profit
