// The money calculator: departure income scaled by the tickets room's flow, the temporary x2 taken out, a floor of 1,
// always a finite result; on figures set by hand and on the real station content.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Core/GlobalBonuses.h"
#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Handlers/TemporaryMoneyBonusHandler.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Reward/Profit/MoneyProfitCalculator.h"
#include "Game/Purchasing/Reward/Profit/ProfitRate.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "RewardTestSupport.h"
#include "game/Departure/DepartureTestSupport.h"

namespace {

using Game::Purchasing::Bonuses::TemporaryMoneyBonus;
using Game::Purchasing::Reward::Profit::MoneyProfitCalculator;
using Game::Purchasing::Reward::Profit::ProfitRate;
using Game::Purchasing::Reward::Profit::ProfitRateInputs;
using Kelbo::Common::Values::DoubleValue;
using RewardTests::RewardFixture;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

class ProfitCalculatorTest : public RewardFixture {
protected:
    DoubleValue rooms{0.0}, flow{0.0}, passengers{0.0}, deptProfit{0.0};
    TemporaryMoneyBonus bonus{{}};
    MoneyProfitCalculator calculator{rooms, flow, passengers, deptProfit, &bonus};
};

TEST_F(ProfitCalculatorTest, HourlyFiguresTimesMinutes) {
    struct Row {
        const char* what;
        double rooms, flow, passengers, deptProfit;
        bool doubled;  // the x2 bonus runs and both profits already carry it
        double minutes, expected;
    };
    const Row rows[] = {
        {"half the passengers get in", 500, 30, 60, 200, false, 10, 6000},
        {"the same under the x2 bonus", 1000, 30, 60, 400, true, 10, 6000},
        {"the entrance passes more than the routes carry", 500, 120, 60, 200, false, 10, 7000},
        {"no route open", 500, 30, 0, 0, false, 2, 1000},
        {"a business that earns nothing", 0, 30, 60, 0, false, 7, 7},
        {"nothing open at all: 0 / 0", 0, 0, 0, 0, false, 7, 7},
        {"the same under the x2 bonus", 0, 0, 0, 0, true, 7, 7},
        {"below the floor", 0.25, 0, 60, 100, false, 3, 3},
        {"a profit that is not a number", NaN, 30, 60, 200, false, 4, 4},
        {"passengers that are not a number", 500, 30, NaN, 200, false, 1, 500},
        {"infinite passengers", 500, 30, Inf, 200, false, 1, 500},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        rooms.Set(row.rooms);
        flow.Set(row.flow);
        passengers.Set(row.passengers);
        deptProfit.Set(row.deptProfit);
        if (row.doubled != bonus.Timer().IsActive()) {
            if (row.doubled)
                bonus.Activate();
            else
                bonus.Timer().Stop();
        }
        const double result = calculator.Calculate(row.minutes);
        EXPECT_TRUE(std::isfinite(result));
        EXPECT_GE(result, row.minutes);
        EXPECT_DOUBLE_EQ(result, row.expected);
    }
}

TEST_F(ProfitCalculatorTest, MultipliersThatBreakTheArithmeticStillGiveAFiniteResult) {
    rooms.Set(std::numeric_limits<double>::max() / 2);
    EXPECT_DOUBLE_EQ(calculator.Calculate(10.0), std::numeric_limits<double>::max());
    EXPECT_DOUBLE_EQ(calculator.Calculate(NaN), 0.0);
    EXPECT_DOUBLE_EQ(calculator.Calculate(Inf), std::numeric_limits<double>::max());
}

TEST(ProfitRate, TheFloorIsAParameter) {
    // The daily profit target counts with a floor of 100.
    EXPECT_DOUBLE_EQ(ProfitRate({0, 0, 0, 0, 1}, 100.0), 100.0);
    EXPECT_DOUBLE_EQ(ProfitRate({50, 0, 0, 0, 1}, 100.0), 100.0);
    EXPECT_DOUBLE_EQ(ProfitRate({500, 30, 60, 200, 1}, 100.0), 600.0);
    EXPECT_DOUBLE_EQ(ProfitRate({500, 30, 60, 200, 2}, 100.0), 300.0);
    EXPECT_DOUBLE_EQ(ProfitRate({500, 30, 60, 200, 0}, 1.0), 600.0) << "a factor of 0 divides nothing";
}

TEST_F(RewardFixture, MoneyCalculatorOnTheRealStationAtANewGame) {
    using Game::Core::World::Departure::DeptPointStateCollection;
    using Game::Core::World::Rooms::RoomStateCollection;
    RoomStateCollection rooms{{}};
    DeptPointStateCollection points{{}, rooms};
    // The global bonus lets go of the x2 booster when it goes, so it is built after the bonus.
    TemporaryMoneyBonus bonus{{}};
    Game::Core::GlobalBonuses globalBonuses{points, rooms};
    auto* handler = runtime.CreateObject("bonus handler")->AddComponent<Game::Handlers::TemporaryMoneyBonusHandler>();
    handler->Apply(bonus, globalBonuses);
    auto calculator = MoneyProfitCalculator::Create(rooms, points, &bonus);

    // A new game: the open rooms earn nothing; Platform A's first route carries 40 passengers every 4 world hours
    // at 5 a ticket (10 passengers and 50 an hour), and the tickets hall's desk passes 15 visitors an hour.
    ASSERT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 0.0);
    ASSERT_DOUBLE_EQ(points.PassangersPerHour().Value(), 10.0);
    ASSERT_DOUBLE_EQ(points.ProfitPerHour().Value(), 50.0);
    ASSERT_DOUBLE_EQ(rooms.GetItem(201)->Service().Flow().Value(), 15.0);
    EXPECT_DOUBLE_EQ(calculator->Calculate(10.0), 500.0);

    // The x2 bonus doubles the tickets through the global bonus; the calculator takes it out again.
    bonus.Activate();
    EXPECT_DOUBLE_EQ(points.ProfitPerHour().Value(), 100.0);
    EXPECT_DOUBLE_EQ(calculator->Calculate(10.0), 500.0);
}

TEST(MoneyProfitCalculator, AStationWithoutTheTicketsRoomIsRefused) {
    using namespace DepartureTests;
    StateTree tree({Room(101, ImprovedBonusType::ServiceProfit, 1), Room(102, ImprovedBonusType::Flow, 1)},
                   {Point(1, 102, true, {Route(1, 40, 5.0, true)})}, {}, {}, false);
    EXPECT_THROW((void)MoneyProfitCalculator::Create(*tree.rooms, *tree.points, nullptr), std::invalid_argument);
}

}  // namespace
