// Improvable objects: values by level, saved levels held to the configured range, opening at the first level.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Game/Improved/ImprovedState.h"
#include "Game/Improved/LevelUpgradable.h"
#include "RoomsTestSupport.h"

namespace {

using namespace RoomsTests;
using Game::Improved::ImprovedState;
using Game::Improved::Data::ImprovedStateData;

// The bonus is 10 and grows by 2 per level, the energy is 3 and grows by 2, and the time is 6 and
// shrinks by 0.5. The object starts unbought and ends at level 5.
ImprovedConfig Sample() {
    ImprovedConfig c = WithEnergy(Object(7, ImprovedBonusType::ServiceProfit, 10.0, 2.0, 0, 5), 3, 2);
    c.InteractTime = 6.0;
    c.IncreaseInteractTime = -0.5;
    c.UpgradeLevelData.UpgradePrice = 100.0;
    c.UpgradeLevelData.CoefPrice = 1.5;
    return c;
}

TEST(ImprovedState, ValuesFollowTheLevel) {
    struct Case {
        int level;
        double bonus, interactTime;
        int energy;
        double price;
    };
    // From level 1 on a value is its base plus (level - 1) increases: at level 5 the bonus is 10 +
    // 4 * 2 = 18 and the energy 3 + 4 * 2 = 11. The price uses the whole level as the exponent,
    // 100 * 1.5^level, so level 2 shows 225. The energy already shows its first value at level 0,
    // unlike the bonus and the time.
    const Case cases[] = {
        {0, 0.0, 0.0, 3, 100.0},  // not bought: no bonus, no time, the first price
        {1, 10.0, 6.0, 3, 150.0},
        {2, 12.0, 5.5, 5, 225.0},
        {5, 18.0, 4.0, 11, 100.0 * std::pow(1.5, 5)},
    };
    for (const Case& c : cases) {
        ImprovedState state(ImprovedStateData{7, c.level}, Sample());
        EXPECT_DOUBLE_EQ(state.Bonus().Value(), c.bonus) << "level " << c.level;
        EXPECT_DOUBLE_EQ(state.InteractTime().Value(), c.interactTime) << "level " << c.level;
        EXPECT_EQ(state.EnergyCosts().Value(), c.energy) << "level " << c.level;
        EXPECT_DOUBLE_EQ(state.Upgradable().UpgradePrice().Value(), c.price) << "level " << c.level;
        EXPECT_EQ(state.IsOpen(), c.level > 0);
        EXPECT_EQ(state.GetStateData().Level, c.level);
    }
}

TEST(ImprovedState, SavedLevelIsHeldBetweenStartAndMaximum) {
    struct Case {
        int saved, start, maximum, expected;
    };
    // A saved level can fall outside the range, for example when the configured limits differ from
    // those it was saved under. It is raised to the start (0 becomes 1, -4 becomes 0) or cut to
    // the maximum (9 becomes 5). In the last case start and maximum are both 3, so only 3 is
    // possible.
    const Case cases[] = {{0, 1, 5, 1}, {3, 1, 5, 3}, {9, 1, 5, 5}, {-4, 0, 5, 0}, {2, 3, 3, 3}};
    for (const Case& c : cases) {
        ImprovedConfig config = Sample();
        config.UpgradeLevelData.StartLevel = c.start;
        config.UpgradeLevelData.MaximumLevel = c.maximum;
        ImprovedState state(ImprovedStateData{7, c.saved}, config);
        EXPECT_EQ(state.LevelValue(), c.expected) << "saved " << c.saved << " in " << c.start << ".." << c.maximum;
        EXPECT_EQ(state.Id(), 7);
    }
}

TEST(ImprovedState, OpensOnceAtTheFirstLevelAndTheCurvesAnswerFirst) {
    ImprovedState state(ImprovedStateData{7, 0}, Sample());
    std::vector<std::string> order;
    // This listener is added after the state is built, and it is expected to run after the opening
    // event.
    state.Upgradable().Level().ValueChanged().Add([&](int) { order.push_back("level listener"); });
    state.OpenChanged().Add([&](bool open) {
        // By the time the object opens, its curves already show the level-1 values.
        EXPECT_DOUBLE_EQ(state.Bonus().Value(), 10.0);
        EXPECT_DOUBLE_EQ(state.Upgradable().UpgradePrice().Value(), 150.0);
        order.push_back(open ? "opened" : "closed");
    });
    // Writing the same level still notifies the level listener, which is the first entry in the
    // order below, but it must not raise the opening event.
    state.Upgradable().SetLevel(0);
    EXPECT_FALSE(state.IsOpen()) << "a write that keeps level 0 buys nothing";
    state.Upgradable().Upgrade();
    state.Upgradable().Upgrade();
    // The first upgrade gives "opened" and then "level listener". The second gives only "level
    // listener", because the object is already open.
    EXPECT_EQ(order, (std::vector<std::string>{"level listener", "opened", "level listener", "level listener"}));
}

TEST(ImprovedState, UpgradeAtTheMaximumKeepsTheLevel) {
    ImprovedState state(ImprovedStateData{7, 5}, Sample());
    int raised = 0;
    state.Upgradable().Level().ValueChanged().Add([&](int) { ++raised; });
    state.Upgradable().Upgrade();
    EXPECT_EQ(state.LevelValue(), 5);
    // A notification does not prove that the level went up, so a listener that counts upgrades has
    // to compare the values itself.
    EXPECT_EQ(raised, 1) << "the level still announces the held value";
    EXPECT_DOUBLE_EQ(state.Bonus().Value(), 18.0);
}

}  // namespace
