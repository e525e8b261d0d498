// The station-wide profit bonus: which values it multiplies and which dispatched boosters reach it.
#include <gtest/gtest.h>

#include "Kelbo/Boosters/Common/Booster.h"
#include "game/Departure/DepartureTestSupport.h"

namespace DepartureTests {
namespace {

using Game::Core::GlobalBonuses;
using Game::Data::BonusType;
using Kelbo::Boosters::Common::Booster;

class GlobalBonusesTest : public ::testing::Test {
protected:
    GlobalBonusesTest()
        : tree({Room(203, ImprovedBonusType::Flow, 1, 6.0), Room(301, ImprovedBonusType::ProfitByPeriod, 1, 20.0),
                Room(101, ImprovedBonusType::ServiceProfit, 1, 8.0), Room(501, ImprovedBonusType::Energy, 1, 15.0)},
               {Point(1, 203, true, {Route(1, 40, 5.0, true), Route(2, 20, 10.0, false)})}) {}

    double Ticket(int route) { return tree.points->GetItem(1)->Routes().GetItem(route)->TicketPrice().Value(); }
    double Profit(int room) { return tree.rooms->GetItem(room)->Content().Profit().Value(); }
    // Dispatched boosters belong to their givers, which outlive the bonus; so they are declared before the tree.
    Booster& Make(double value) { return *boosters.emplace_back(std::make_unique<Booster>(value, true)); }

    std::vector<std::unique_ptr<Booster>> boosters;
    StateTree tree;
};

TEST_F(GlobalBonusesTest, RegistersItselfAndStartsAtOne) {
    EXPECT_EQ(GlobalBonuses::Instance(), tree.bonuses.get());
    EXPECT_DOUBLE_EQ(tree.bonuses->ProfitBonus().Value(), 1.0);
    EXPECT_DOUBLE_EQ(Ticket(1), 5.0);
    EXPECT_DOUBLE_EQ(Profit(301), 20.0);
}

TEST_F(GlobalBonusesTest, ProfitBoosterMultipliesTicketsAndPeriodAndServiceRooms) {
    Booster& x2 = Make(2.0);
    tree.bonuses->MultiplyBoosterDispatch(&x2, BonusType::Profit);
    EXPECT_DOUBLE_EQ(tree.bonuses->ProfitBonus().Value(), 2.0);
    EXPECT_DOUBLE_EQ(Ticket(1), 10.0);
    EXPECT_DOUBLE_EQ(Ticket(2), 20.0);  // closed routes too, so a route bought later earns with the bonus
    EXPECT_DOUBLE_EQ(Profit(301), 40.0);
    EXPECT_DOUBLE_EQ(Profit(101), 16.0);
    EXPECT_DOUBLE_EQ(Profit(203), 6.0);   // flow rooms are not paid money
    EXPECT_DOUBLE_EQ(Profit(501), 15.0);  // nor energy rooms
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 100.0);  // 0.25 x 40 x 10
    EXPECT_DOUBLE_EQ(tree.points->PassangersPerHour().Value(), 10.0);

    tree.points->GetItem(1)->Routes().GetItem(2)->Open();
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 200.0);  // + 0.25 x 20 x 20

    // The temporary bonus ends.
    x2.SetActive(false);
    EXPECT_DOUBLE_EQ(Ticket(1), 5.0);
    EXPECT_DOUBLE_EQ(Profit(301), 20.0);
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 100.0);
}

TEST_F(GlobalBonusesTest, OnlyProfitBoostersAreDispatched) {
    const BonusType others[] = {BonusType::Null,         BonusType::SubsidyProfit,
                                BonusType::ServiceProfit, BonusType::DecorProfit,
                                BonusType::ServiceSpeed,  BonusType::TicketPrice,
                                BonusType::OfflineEarningsProfit, BonusType::OfflineEarningsTime};
    for (BonusType type : others) {
        Booster& booster = Make(3.0);
        tree.bonuses->MultiplyBoosterDispatch(&booster, type);
        tree.bonuses->FoldingBoosterDispatch(&booster, type);
    }
    EXPECT_DOUBLE_EQ(tree.bonuses->ProfitBonus().Value(), 1.0);
    EXPECT_DOUBLE_EQ(Ticket(1), 5.0);
    EXPECT_DOUBLE_EQ(Profit(101), 8.0);
}

TEST_F(GlobalBonusesTest, FoldingPartAddsAndMultiplyingPartMultiplies) {
    Booster& half = Make(0.5);
    Booster& x2 = Make(2.0);
    tree.bonuses->FoldingBoosterDispatch(&half, BonusType::Profit);
    EXPECT_DOUBLE_EQ(tree.bonuses->ProfitBonus().Value(), 1.5);
    tree.bonuses->MultiplyBoosterDispatch(&x2, BonusType::Profit);
    EXPECT_DOUBLE_EQ(tree.bonuses->ProfitBonus().Value(), 3.0);  // (1 + 0.5) x 2
    EXPECT_DOUBLE_EQ(Ticket(1), 15.0);
    EXPECT_DOUBLE_EQ(Profit(101), 24.0);
}

// Leaving first, as the game tears down, it takes its factor out of the values it multiplied and lets go of the
// boosters given to it.
TEST(GlobalBonuses, LetsGoOfEverythingWhenDestroyed) {
    Booster x2(2.0, true);
    Booster probe(3.0, true);
    StateTree tree({Room(203, ImprovedBonusType::Flow, 1), Room(301, ImprovedBonusType::ProfitByPeriod, 1, 20.0)},
                   {Point(1, 203, true, {Route(1, 40, 5.0, true)})});
    tree.bonuses->MultiplyBoosterDispatch(&x2, BonusType::Profit);
    ASSERT_DOUBLE_EQ(tree.rooms->GetItem(301)->Content().Profit().Value(), 40.0);
    tree.bonuses.reset();
    EXPECT_EQ(GlobalBonuses::Instance(), nullptr);
    EXPECT_DOUBLE_EQ(tree.rooms->GetItem(301)->Content().Profit().Value(), 20.0);
    EXPECT_DOUBLE_EQ(tree.points->ProfitPerHour().Value(), 50.0);
    // Neither side holds the other any more: changes on either side reach nothing that is gone.
    EXPECT_TRUE(x2.ActiveChanged().Empty());
    EXPECT_TRUE(x2.ValueChanged().Empty());
    x2.SetActive(false);
    // The groups it multiplied recompute over their members without it.
    auto& ticketPrice = tree.points->GetItem(1)->Routes().GetItem(1)->TicketPrice();
    ticketPrice.BoosterGroup->MultiplyBoosterGroup->Add(&probe);
    EXPECT_DOUBLE_EQ(ticketPrice.Value(), 15.0);
    tree.rooms->GetItem(301)->Content().Profit().BoosterGroup->Add(&probe);
    EXPECT_DOUBLE_EQ(tree.rooms->GetItem(301)->Content().Profit().Value(), 60.0);
}

}  // namespace
}  // namespace DepartureTests
