// A new player's first room on the real station content: bought, built on its timer and upgraded through the
// state objects, with profit, prestige, energy and the service payment following.
#include <gtest/gtest.h>

#include "Game/Conditions/ImprovedEnergyCostsCondition.h"
#include "Game/Conditions/OpenRoomCondition.h"
#include "Game/Conditions/RoomOpenEnergyCostsCondition.h"
#include "Game/Core/ServiceRoomHandler.h"
#include "Game/Core/World/Prestige.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Core/World/Utilities/BuildingEnergy.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "RoomsTestSupport.h"

namespace {

using namespace RoomsTests;
using Game::Conditions::ImprovedEnergyCostsCondition;
using Game::Conditions::OpenRoomCondition;
using Game::Conditions::RoomOpenEnergyCostsCondition;
using Game::Core::ServiceRoomHandler;
using Game::Core::World::Prestige;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using Game::Core::World::Utilities::BuildingEnergy;
using Game::Improved::ImprovedState;

class StationFlowTest : public HeartbeatFixture {
protected:
    // A new game's money.
    Kelbo::Common::Currency::DoubleCurrency money{1850.0};
    RoomStateCollection rooms{RoomStateCollectionData{}};
    Prestige prestige{rooms};
    BuildingEnergy energy{rooms};
    ServiceRoomHandler payments{rooms, money};

    // What the upgrade button does once its conditions hold: spend the price, then raise the level.
    void Buy(ImprovedState& object) {
        ImprovedEnergyCostsCondition enoughEnergy(energy);
        enoughEnergy.Set(&object);
        ASSERT_TRUE(enoughEnergy.IsCorrect()) << "object " << object.Id();
        ASSERT_TRUE(money.TrySpend(object.Upgradable().UpgradePrice().Value())) << "object " << object.Id();
        object.Upgradable().Upgrade();
    }
};

TEST_F(StationFlowTest, FirstRoomIsBoughtBuiltAndUpgraded) {
    for (int open : {201, 202, 203, 501}) EXPECT_TRUE(rooms.GetItem(open)->IsOpen()) << "room " << open;
    EXPECT_GT(energy.Generation().Value(), 0.0);
    EXPECT_EQ(energy.Costs().Value(), 0);
    const int startPrestige = prestige.Value();

    // The opening window's checks for the café, then its price and the timer.
    RoomState& cafe = *rooms.GetItem(101);
    OpenRoomCondition required(rooms);
    required.Set(cafe.Config().RequiredRoomId);
    RoomOpenEnergyCostsCondition openEnergy(energy);
    openEnergy.Set(&cafe);
    EXPECT_TRUE(required.IsCorrect());
    EXPECT_TRUE(openEnergy.IsCorrect());
    EXPECT_LE(cafe.Config().RequiredPrestige, startPrestige);
    EXPECT_LE(cafe.Config().OpenTime, 120) << "a new player opens a first room within a minute or two";
    ASSERT_TRUE(money.TrySpend(cafe.Config().OpenPrice));
    cafe.Build();
    Run(cafe.Config().OpenTime - 1.0);
    EXPECT_FALSE(cafe.IsOpen());
    Run(1.1);
    ASSERT_TRUE(cafe.IsOpen());
    EXPECT_EQ(energy.Costs().Value(), cafe.Config().Improvement.Energy);
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), 0.0) << "no counter bought yet: no services";

    // Its first counter and tables.
    ImprovedState& counter = *cafe.Service().GetItem(1);
    ImprovedState& tables = *cafe.Content().GetItem(1);
    Buy(counter);
    Buy(tables);
    const double perService = cafe.Improvement().Bonus().Value() + tables.Bonus().Value();
    const double flow = 60.0 / counter.InteractTime().Value();
    EXPECT_DOUBLE_EQ(cafe.Content().Profit().Value(), perService);
    EXPECT_DOUBLE_EQ(rooms.ProfitPerHour().Value(), perService * flow);
    EXPECT_EQ(prestige.Value(), startPrestige + 10);
    EXPECT_EQ(energy.Costs().Value(),
              cafe.Config().Improvement.Energy + counter.EnergyCosts().Value() + tables.EnergyCosts().Value());

    // A visitor served at the counter pays the profit of that moment.
    const double before = money.Value();
    cafe.Service().GetPointItem(1).Serve();
    Run(counter.InteractTime().Value() + 0.1);
    EXPECT_DOUBLE_EQ(money.Value(), before + perService);

    // The next table level costs more and earns more, and everything follows.
    const double price = tables.Upgradable().UpgradePrice().Value();
    EXPECT_DOUBLE_EQ(price, tables.Config().UpgradeLevelData.UpgradePrice * tables.Config().UpgradeLevelData.CoefPrice);
    Buy(tables);
    EXPECT_DOUBLE_EQ(money.Value(), before + perService - price);
    EXPECT_DOUBLE_EQ(cafe.Content().Profit().Value(), perService + tables.Config().IncreaseBonus);
    EXPECT_EQ(prestige.Value(), startPrestige + 15);
    EXPECT_GT(cafe.ImprovedProgress().Value(), 0.0);
    EXPECT_GT(money.Value(), 0.0) << "the first steps leave money for the next purchase";
}

}  // namespace
