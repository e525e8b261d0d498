// Managers: bonuses applied once per manager, at start-up or when bought, and handed to the station's profit,
// the offline earnings and the reputation.
#include <gtest/gtest.h>

#include <memory>

#include "Game/Core/GlobalBonuses.h"
#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Handlers/ManagersHandler.h"
#include "Game/Purchasing/Offers/Managers/ManagerOfferSet.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "Kelbo/Boosters/Groups/FoldingBoosterGroup.h"
#include "StoreTestSupport.h"

namespace {

using Game::Handlers::ManagersHandler;
using Game::Purchasing::Data::ManagerOfferSetStateData;
using Game::Purchasing::Offers::Managers::ManagerOffer;
using Game::Purchasing::Offers::Managers::ManagerOfferSet;
using RewardTests::LogCapture;
using namespace StoreTests;

// Marks the given ids as purchased and keeps their order, so a test can save them out of display
// order.
ManagerOfferSetStateData Bought(std::initializer_list<int> ids) {
    ManagerOfferSetStateData data;
    for (int id : ids) data.Managers.push_back({id, true});
    return data;
}

TEST(ManagerOfferSet, BoughtManagersAddTheirBonusesInDisplayOrder) {
    // Saved: managers 2 and 3 bought (0.5 and 1.0), a manager no longer sold, and 1 not bought.
    ManagerOfferSetStateData saved = Bought({3, 2, 99});
    saved.Managers.push_back({1, false});
    ManagerOfferSet managers(saved, SmallStore().Managers);

    // The sum starts at 1: 1 + 0.5 + 1.0 = 2.5. Manager 1 is worth 0.25, as the next test shows,
    // and is left out because its saved entry says not purchased.
    EXPECT_DOUBLE_EQ(managers.ProfitBonus().Value(), 2.5);
    EXPECT_EQ(managers.OfflineEarningsBonus().Value(), 7200 + 1800) << "1800.7 seconds count as 1800";
    std::vector<int> order;
    for (const ManagerOffer& m : managers) order.push_back(m.Id());
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));

    const ManagerOfferSetStateData data = managers.GetStateData();
    // Entries come out in display order, not in the saved order 3, 2, 99, 1. The id without a
    // config is put last, so saving again does not lose that purchase.
    ASSERT_EQ(data.Managers.size(), 4u) << "the manager no longer sold is kept";
    EXPECT_EQ(data.Managers[0].Id, 1);
    EXPECT_FALSE(data.Managers[0].IsPurchased);
    EXPECT_TRUE(data.Managers[1].IsPurchased);
    EXPECT_TRUE(data.Managers[2].IsPurchased);
    EXPECT_EQ(data.Managers[3].Id, 99);  // as it was read, after the others
    EXPECT_TRUE(data.Managers[3].IsPurchased);
}

TEST(ManagerOfferSet, AManagerBoughtTwiceAppliesItsBonusesOnce) {
    ManagerOfferSet managers({}, SmallStore().Managers);
    ManagerOffer& stationMaster = *managers.GetItem(1);
    int raised = 0;
    auto token = stationMaster.Purchased.Add([&](ManagerOffer* m) {
        // The event passes the manager itself, and by then IsPurchased is already true, so a
        // listener may rely on the new state.
        EXPECT_EQ(m, &stationMaster);
        EXPECT_TRUE(m->IsPurchased());
        ++raised;
    });

    stationMaster.Purchase();
    EXPECT_DOUBLE_EQ(managers.ProfitBonus().Value(), 1.25);
    EXPECT_EQ(managers.OfflineEarningsBonus().Value(), 3600);

    // The second purchase neither raises the event nor adds to the bonuses: profit stays at 1 +
    // 0.25 and offline time at 3600 s.
    stationMaster.Purchase();
    EXPECT_EQ(raised, 1);
    EXPECT_DOUBLE_EQ(managers.ProfitBonus().Value(), 1.25);
    EXPECT_EQ(managers.OfflineEarningsBonus().Value(), 3600);
    stationMaster.Purchased.Remove(token);
}

TEST(ManagerOfferSet, TwoConfigsWithOneIdAreRefused) {
    auto configs = SmallStore().Managers;
    // Id 1 already belongs to another config in the list. Purchases are saved by id, so with two
    // owners of one id a saved entry could not be matched to one manager.
    configs[2].Id = 1;
    EXPECT_THROW(ManagerOfferSet({}, configs), std::invalid_argument);
}

// The handler over the real station's rooms and departure points.
class ManagersHandlerTest : public RewardTests::RewardFixture {
protected:
    // The order of these members matters: the points are built from the rooms, and the booster
    // group takes the address of `zero`. Each must be declared after what it uses, which also
    // makes it go first at destruction.
    Game::Core::World::Rooms::RoomStateCollection rooms{{}};
    Game::Core::World::Departure::DeptPointStateCollection points{{}, rooms};
    Kelbo::Boosters::Common::Booster zero{0.0, true};
    Kelbo::Boosters::Groups::FoldingBoosterGroup tempBonusTime{&zero};
    std::unique_ptr<ManagerOfferSet> managers;
    std::unique_ptr<Game::Core::GlobalBonuses> globalBonuses;

    // Builds the state first and applies the handler last, since the handler is given references
    // to it. The configs can be replaced, so a test can leave a manager out.
    ManagersHandler* Start(const ManagerOfferSetStateData& saved,
                           std::vector<Game::Purchasing::Configs::ManagerOfferConfig> configs = SmallStore().Managers) {
        managers = std::make_unique<ManagerOfferSet>(saved, std::move(configs));
        globalBonuses = std::make_unique<Game::Core::GlobalBonuses>(points, rooms);
        auto* handler = runtime.CreateObject("managers")->AddComponent<ManagersHandler>();
        handler->Apply(*managers, globalBonuses.get(), tempBonusTime, reputation);
        _handler = handler;
        return handler;
    }
    // As in the game, the handler (a scene component) goes before the state it was handed.
    void TearDown() override {
        // A test may have destroyed the handler itself, in which case the reference gives null and
        // there is nothing left to do. Otherwise it is destroyed, and a step of zero seconds lets
        // the removal run without moving time on.
        if (ManagersHandler* handler = _handler.Get()) {
            Engine::Destroy(&handler->gameObject());
            runtime.Step(0.0f);
        }
        globalBonuses.reset();
        RewardFixture::TearDown();
    }

private:
    Engine::Ref<ManagersHandler> _handler;
};

TEST_F(ManagersHandlerTest, ProfitFollowsPurchasesAtOnceButOfflineTimeOnlyFromTheNextStart) {
    Start(Bought({2}));
    EXPECT_DOUBLE_EQ(globalBonuses->ProfitBonus().Value(), 1.5);
    EXPECT_DOUBLE_EQ(tempBonusTime.Value(), 7200.0);
    // Taken while the profit bonus is 1.5, so dividing by 1.5 gives the plain ticket profit, and
    // multiplying by 2.5 gives what it must be after the purchase.
    const double tickets = points.ProfitPerHour().Value();

    managers->GetItem(3)->Purchase();
    EXPECT_DOUBLE_EQ(globalBonuses->ProfitBonus().Value(), 2.5);
    EXPECT_DOUBLE_EQ(points.ProfitPerHour().Value(), tickets / 1.5 * 2.5) << "the tickets follow the profit bonus";
    EXPECT_DOUBLE_EQ(tempBonusTime.Value(), 7200.0) << "the offline time was copied at the start";
}

// The flag given to Add separates served visitors (true) from rewards (false). The total runs 10,
// then 10 + 20 = 30, then 40 with an undoubled reward, then 50 once the handler is gone.
TEST_F(ManagersHandlerTest, ReputationManagerDoublesServedVisitorsFromItsPurchaseOnce) {
    auto* handler = Start({});
    reputation.Add(10.0, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), 10.0);

    managers->GetItem(1)->Purchase();
    // Bought again on purpose: a second booster would make the next 10 count as 30 and the total
    // 40.
    managers->GetItem(1)->Purchase();
    reputation.Add(10.0, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), 30.0) << "x2, not x3";
    reputation.Add(10.0, false);
    EXPECT_DOUBLE_EQ(reputation.Value(), 40.0) << "rewards stay as they are";

    // The handler takes its boosters back out when it goes.
    Engine::Destroy(&handler->gameObject());
    runtime.Step(0.0f);
    reputation.Add(10.0, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), 50.0);
    EXPECT_DOUBLE_EQ(tempBonusTime.Value(), 0.0);
}

// The purchase comes from the save, so no Purchased event is raised after the start. The handler
// must look at the saved state as it is applied, or the first 10 points would not become 20.
TEST_F(ManagersHandlerTest, ReputationManagerBoughtBeforeTheStartDoublesAtOnce) {
    Start(Bought({1}));
    reputation.Add(10.0, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), 20.0);
    EXPECT_DOUBLE_EQ(tempBonusTime.Value(), 3600.0);
}

TEST_F(ManagersHandlerTest, WithoutAReputationManagerThatStepIsSkippedWithAWarning) {
    // The capture is created before Start, because the warning is logged while the handler is
    // applied.
    LogCapture log;
    auto configs = SmallStore().Managers;
    // The list is not in display order: the manager with Id 1 stands second in it, hence the
    // offset of one.
    configs.erase(configs.begin() + 1);  // the reputation manager
    Start(Bought({2}), configs);
    EXPECT_TRUE(log.Contains("no manager doubles the reputation"));
    // The missing manager costs just the doubling. Profit and offline time from manager 2 are
    // still applied, and visitors count at their plain 10.
    EXPECT_DOUBLE_EQ(globalBonuses->ProfitBonus().Value(), 1.5);
    EXPECT_DOUBLE_EQ(tempBonusTime.Value(), 7200.0);
    reputation.Add(10.0, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), 10.0);
}

}  // namespace
