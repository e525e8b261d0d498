// The building's energy balance, the rooms' energy use and the buy and upgrade conditions.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Conditions/EmptyResourceCostsCondition.h"
#include "Game/Conditions/ImprovedEnergyCostsCondition.h"
#include "Game/Conditions/OpenRoomCondition.h"
#include "Game/Conditions/RoomOpenEnergyCostsCondition.h"
#include "Game/Conditions/UtilityServiceCostsCondition.h"
#include "Game/Core/World/Rooms/RoomStateCollection.h"
#include "Game/Core/World/Utilities/BuildingEnergy.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "RoomsTestSupport.h"

namespace {

using namespace RoomsTests;
using Game::Conditions::ImprovedEnergyCostsCondition;
using Game::Conditions::OpenRoomCondition;
using Game::Conditions::RoomOpenEnergyCostsCondition;
using Game::Core::World::Rooms::RoomState;
using Game::Core::World::Rooms::RoomStateCollection;
using Game::Core::World::Rooms::Data::RoomStateCollectionData;
using Game::Core::World::Utilities::BuildingEnergy;
using Game::Core::World::Utilities::UtilityService;

// A power room of 100 (improvement 40 + generator 60), a closed café whose first table starts bought, a tickets
// hall of type Flow and a closed lounge that needs 95 to open.
std::vector<RoomConfig> Building() {
    // This room supplies the energy. Its generator gives 60 at level 1 and 10 more per level, so
    // level 2 makes the total 110 and level 5 makes it 140.
    RoomConfig power = Room(501, ImprovedBonusType::Energy, 1, 40.0);
    power.Improvement = WithEnergy(power.Improvement, 5, 5);
    power.Content = {WithEnergy(Object(1, ImprovedBonusType::Energy, 60.0, 10.0, 1), 7, 0)};
    RoomConfig cafe = Room(101, ImprovedBonusType::ServiceProfit);
    cafe.Improvement = WithEnergy(cafe.Improvement, 4, 2);
    // The place and the second table start unbought, so neither adds to the café's use until it is
    // bought. Buying the place adds 3.
    cafe.ServicePlaces = {WithEnergy(Place(1, 1, 5.0), 3, 3)};
    cafe.Content = {WithEnergy(Object(1, ImprovedBonusType::ServiceProfit, 2.0, 0.0, 1), 6, 5),
                    WithEnergy(Object(2, ImprovedBonusType::ServiceProfit, 2.0, 0.0, 0, 2), 5, 0)};
    RoomConfig tickets = Room(201, ImprovedBonusType::Flow, 1);
    // The nines are there to be noticed: if a flow room counted, the building's use could not be 0
    // at the start.
    tickets.Improvement = WithEnergy(tickets.Improvement, 9, 9);
    tickets.ServicePlaces = {WithEnergy(Place(1, 1, 4.0, 0.0, 1), 9, 9)};
    tickets.Content = {WithEnergy(Object(1, ImprovedBonusType::Flow, 1.0, 0.0, 1), 9, 9)};
    RoomConfig lounge = Room(301, ImprovedBonusType::ProfitByPeriod);
    // The lounge needs 95 of the 100 produced, so it fits only while the other rooms use 5 or
    // less.
    lounge.Improvement = WithEnergy(lounge.Improvement, 95, 1);
    lounge.Content = {Object(1, ImprovedBonusType::ProfitByPeriod, 1.0)};
    return {power, cafe, tickets, lounge};
}

// Members are built in the order they are declared. The energy balance and the café reference both
// reach into rooms, so rooms must stay first.
class EnergyTest : public HeartbeatFixture {
protected:
    RoomStateCollection rooms{RoomStateCollectionData{}, Building()};
    BuildingEnergy energy{rooms};
    RoomState& cafe = *rooms.GetItem(101);
};

TEST_F(EnergyTest, RoomsUseEnergyOnlyWhileOpenAndPowerRoomsProduceIt) {
    EXPECT_DOUBLE_EQ(energy.Generation().Value(), 100.0);
    EXPECT_EQ(energy.Costs().Value(), 0) << "the café is closed; power and flow rooms never count";
    EXPECT_EQ(cafe.EnergyCosts().Value(), 0);
    // GetCosts tells what the bought objects take even while the room is closed, whereas Value is
    // 0 until it opens. The improvement's 4 is not in this figure yet; it joins on opening and
    // makes 10.
    EXPECT_EQ(cafe.EnergyCosts().GetCosts(), 6) << "its start-level table, counted once it opens";
    EXPECT_FALSE(rooms.GetItem(501)->EnergyCosts().IsExist());
    EXPECT_FALSE(rooms.GetItem(201)->EnergyCosts().IsExist());

    std::vector<std::string> changes;
    // The listener is added before the café opens, so it hears the changes of use as well as those
    // of generation.
    energy.Changed.Add([&](int costs, double generation) {
        changes.push_back(std::to_string(costs) + "/" + std::to_string(static_cast<int>(generation)));
    });
    cafe.SetOpenState(true);
    EXPECT_EQ(cafe.EnergyCosts().Value(), 10) << "the table's 6 and the improvement's 4";
    // Buying the place adds 3, and raising the table to level 2 adds its increase of 5, which
    // brings the use from 10 to 18.
    cafe.Service().GetItem(1)->Upgradable().Upgrade();
    cafe.Content().GetItem(1)->Upgradable().Upgrade();
    EXPECT_EQ(energy.Costs().Value(), 10 + 3 + 5);
    rooms.GetItem(501)->Content().GetItem(1)->Upgradable().Upgrade();
    EXPECT_DOUBLE_EQ(energy.Generation().Value(), 110.0);
    ASSERT_FALSE(changes.empty());
    EXPECT_EQ(changes.back(), "18/110") << "both current values";
}

// A room that was open when it was built (a departure point's room) and is then closed and opened again
// shows its use again once it is open.
TEST_F(EnergyTest, ReopenedRoomCountsItsUseAgain) {
    RoomConfig platform = Room(204, ImprovedBonusType::ServiceProfit, 1);
    platform.Improvement = WithEnergy(platform.Improvement, 4, 1);
    platform.Content = {WithEnergy(Object(1, ImprovedBonusType::ServiceProfit, 1.0, 0.0, 1), 3, 1)};
    // This is a separate collection, so its room has no part in the fixture's energy balance.
    RoomStateCollection more(RoomStateCollectionData{}, {platform});
    RoomState& room = *more.GetItem(204);
    EXPECT_EQ(room.EnergyCosts().Value(), 7);
    room.SetOpenState(false);
    EXPECT_EQ(room.EnergyCosts().Value(), 0);
    room.SetOpenState(true);
    // Both parts would cost 1 more at the next level, so 7 also shows that closing and opening
    // again leaves the levels as they were.
    EXPECT_EQ(room.EnergyCosts().Value(), 7);
}

TEST(UtilityService, CoversTheCurrentUsePlusTheAmount) {
    UtilityService service;
    Kelbo::Common::Values::IntValue use(90);
    Kelbo::Common::Values::IntValue output(100);
    service.Costs().Add(&use, true);
    service.Generation().Add(&output, true);
    // The limit itself is allowed: 90 + 10 uses up exactly 100, while 90 + 11 goes over it.
    EXPECT_TRUE(service.IsEnough(10));
    EXPECT_FALSE(service.IsEnough(11));

    Game::Conditions::UtilityServiceCostsCondition condition(service);
    condition.SetCosts(10);
    EXPECT_TRUE(condition.IsCorrect());
    // The service was given a pointer to this value, so setting it changes the sum at once: 95 +
    // 10 is over 100, with no further call on the condition.
    use.Set(95);
    EXPECT_FALSE(condition.IsCorrect()) << "re-checked when the supply changes";
    EXPECT_EQ(condition.Value(), 10);

    Game::Conditions::EmptyResourceCostsCondition empty;
    EXPECT_TRUE(empty.IsCorrect());
    EXPECT_EQ(empty.Value(), 0);
    // The answer of this condition is fixed, so trying to set it by hand is an error.
    EXPECT_THROW(empty.SetActive(true), std::logic_error);
}

TEST_F(EnergyTest, UpgradeConditionAsksTheIncreaseOfTheNextLevel) {
    struct Case {
        std::string what;
        Game::Improved::ImprovedState* object;
        int value;
        bool correct;
    };
    cafe.SetOpenState(true);  // use 10 of 100
    // The second table is unbought, with an energy of 5 and an increase of 0, and it asks 0. That
    // is the row that shows the increase is what counts, even for a purchase.
    const Case cases[] = {
        {"a purchase asks IncreaseEnergy, not Energy", cafe.Service().GetItem(1), 3, true},
        {"no IncreaseEnergy asks nothing", cafe.Content().GetItem(2), 0, true},
        {"a power object without increase", rooms.GetItem(501)->Content().GetItem(1), 0, true},
    };
    for (const Case& c : cases) {
        ImprovedEnergyCostsCondition condition(energy);
        condition.Set(c.object);
        EXPECT_EQ(condition.Value(), c.value) << c.what;
        EXPECT_EQ(condition.IsCorrect(), c.correct) << c.what;
        // The answer is worked out from the energy balance, so it cannot be set from outside.
        EXPECT_THROW(condition.SetActive(false), std::logic_error);
    }

    // The power room's improvement asks 5 while 100 - 10 are spare, until the use leaves less.
    ImprovedEnergyCostsCondition condition(energy);
    // Power rooms add nothing to the building's use, yet upgrading this improvement still asks for
    // its increase of 5.
    auto& improvement = rooms.GetItem(501)->Improvement();
    condition.Set(&improvement);
    EXPECT_EQ(condition.Value(), 5);
    EXPECT_TRUE(condition.IsCorrect());
    std::vector<bool> flips;
    condition.CorrectChanged().Add([&](bool c) { flips.push_back(c); });
    // At level 10 the table takes 6 + 9 * 5 = 51, and the improvement still takes 4.
    cafe.Content().GetItem(1)->Upgradable().SetLevel(10);  // use 4 + 51
    // The place now takes 3 + 9 * 3 = 30. The use of 85 and the 5 asked make 90, within the 100
    // produced.
    cafe.Service().GetItem(1)->Upgradable().SetLevel(10);  // + 30 = 85: 5 more still fit
    EXPECT_TRUE(condition.IsCorrect());
    cafe.Improvement().Upgradable().SetLevel(10);  // 85 - 4 + 22 = 103: told without touching the bound object
    EXPECT_FALSE(condition.IsCorrect());
    // The generator at level 5 gives 60 + 4 * 10 = 100. With 40 from the improvement that makes
    // 140, enough for 103 + 5.
    rooms.GetItem(501)->Content().GetItem(1)->Upgradable().SetLevel(5);  // generation 40 + 100
    EXPECT_TRUE(condition.IsCorrect());
    // The first two level changes moved the use but not the answer, and they left no entry: the
    // event reports a changed answer, not each new check.
    EXPECT_EQ(flips, (std::vector<bool>{false, true}));

    // Set is not called again, so the asked amount must follow the level of the bound object by
    // itself.
    improvement.Upgradable().SetLevel(10);
    EXPECT_EQ(condition.Value(), 0) << "at the maximum nothing is asked";
    EXPECT_TRUE(condition.IsCorrect());
}

TEST_F(EnergyTest, OpeningConditionAsksTheBoughtObjectsAndTheImprovement) {
    RoomOpenEnergyCostsCondition condition(energy);
    condition.Set(&cafe);
    // Only what will run on opening is asked: the bought table's 6 and the improvement's 4. The
    // unbought place and second table are left out.
    EXPECT_EQ(condition.Value(), 6 + 4);
    EXPECT_TRUE(condition.IsCorrect());

    // The same condition is bound to another room, and its amount must now come from that room
    // alone.
    condition.Set(rooms.GetItem(301));
    EXPECT_EQ(condition.Value(), 95);
    EXPECT_TRUE(condition.IsCorrect());
    // The café's 10 and the lounge's 95 make 105, over the 100 produced. The generator's next
    // level lifts the supply to 110, and the lounge fits again.
    cafe.SetOpenState(true);  // another room takes 10 of the 100
    EXPECT_FALSE(condition.IsCorrect()) << "re-checked when the building's energy changes";
    rooms.GetItem(501)->Content().GetItem(1)->Upgradable().Upgrade();
    EXPECT_TRUE(condition.IsCorrect());
}

TEST_F(EnergyTest, RequiredRoomCondition) {
    OpenRoomCondition condition(rooms);
    // An id of -1 means that no room is required, so the condition holds and has no room to show.
    condition.Set(-1);
    EXPECT_TRUE(condition.IsCorrect());
    EXPECT_EQ(condition.RoomState(), nullptr);

    std::vector<bool> flips;
    condition.CorrectChanged().Add([&](bool c) { flips.push_back(c); });
    // The condition was true for -1, so binding it to a closed room is itself a change and gives
    // the first entry in flips.
    condition.Set(101);
    EXPECT_FALSE(condition.IsCorrect());
    EXPECT_EQ(condition.RoomState(), &cafe);
    cafe.SetOpenState(true);
    EXPECT_TRUE(condition.IsCorrect()) << "flips the moment the room opens";
    EXPECT_EQ(flips, (std::vector<bool>{false, true}));
    EXPECT_EQ(cafe.OpenChanged().HasReceiver(&condition), false) << "and stops following it";

    cafe.SetOpenState(false);
    // The condition stopped listening once it was met, so closing the café did not reach it.
    // Setting the room again makes it check and follow the café anew.
    condition.Set(101);
    condition.Clear();
    EXPECT_FALSE(cafe.OpenChanged().HasReceiver(&condition));
    cafe.SetOpenState(true);
    EXPECT_FALSE(condition.IsCorrect()) << "a cleared condition follows nothing";
    // Unlike the energy conditions, this one may be set by hand.
    EXPECT_NO_THROW(condition.SetActive(true));
    // An unknown id is an error, unlike -1, so a wrong room number in the content does not pass as
    // "no requirement".
    EXPECT_THROW(condition.Set(999), std::invalid_argument);
}

}  // namespace
