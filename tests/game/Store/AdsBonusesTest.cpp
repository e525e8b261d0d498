// The ad bonuses on a fake wall clock: the money bonus's offer times and reward, and the x2 money bonus's timer,
// its booster, and its restore from the saved timer.
#include <gtest/gtest.h>

#include <memory>

#include "Game/Purchasing/Bonuses/AdsBonuses.h"
#include "Game/Purchasing/Reward/Profit/MoneyProfitCalculator.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "StoreTestSupport.h"
#include "game/Reward/RewardTestSupport.h"

namespace {

using Game::Purchasing::Bonuses::AdsBonuses;
using Game::Purchasing::Bonuses::MoneyBonus;
using Game::Purchasing::Bonuses::TemporaryMoneyBonus;
using Game::Purchasing::Data::AdsBonusesStateData;
using Game::Purchasing::Reward::Profit::MoneyProfitCalculator;
using Kelbo::Common::Values::DoubleValue;
using RewardTests::RewardFixture;

using AdsBonusesTest = RewardFixture;

// Each wait is tested from both sides, a tenth of a second short and then complete: 60 s from
// construction, 120 s after a watched ad, 60 s after a refusal. The fake clock makes these borders
// exact enough to test.
TEST_F(AdsBonusesTest, MoneyBonusIsOfferedAMinuteAfterStartAndAgainAfterItsPause) {
    MoneyBonus bonus(accrual);
    int watched = 0;
    auto token = bonus.Watched.Add([&] { ++watched; });

    EXPECT_FALSE(bonus.IsReady());
    bonus.OnCanceled();
    EXPECT_EQ(watched, 0) << "refusing an offer that is not ready does nothing";
    clock->AdvanceSeconds(59.9);
    EXPECT_FALSE(bonus.IsReady());
    clock->AdvanceSeconds(0.1);
    EXPECT_TRUE(bonus.IsReady());

    bonus.OnWatched();
    EXPECT_EQ(watched, 1);
    clock->AdvanceSeconds(119.9);
    EXPECT_FALSE(bonus.IsReady());
    clock->AdvanceSeconds(0.1);
    EXPECT_TRUE(bonus.IsReady());

    bonus.OnCanceled();
    // Refusing an offer that is ready raises Watched as well, so listeners cannot take the event
    // as proof that the ad was seen.
    EXPECT_EQ(watched, 2);
    clock->AdvanceSeconds(59.9);
    EXPECT_FALSE(bonus.IsReady());
    clock->AdvanceSeconds(0.1);
    EXPECT_TRUE(bonus.IsReady());
    bonus.Watched.Remove(token);
}

TEST_F(AdsBonusesTest, MoneyBonusRewardIsMinutesOfIncomeWithoutTheDoubling) {
    DoubleValue rooms{500.0}, flow{30.0}, passengers{60.0}, tickets{200.0};
    AdsBonuses bonuses(AdsBonusesStateData{}, accrual);
    EXPECT_DOUBLE_EQ(bonuses.MoneyBonus().GetReward(), 0.0) << "no calculator before the game state is loaded";
    // The calculator is handed the x2 bonus itself, which lets it tell doubled profits from plain
    // ones. It keeps a pointer's worth of dependence on `bonuses`, which is declared before it is
    // used here.
    accrual->Init(OwnReceivers(), std::make_unique<MoneyProfitCalculator>(rooms, flow, passengers, tickets,
                                                                          &bonuses.TemporaryMoneyBonus()));

    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    // One float is queued for each of the next two rewards, as minutes of income. At 600 a minute
    // they give 4800 and 6300. The earlier call came before the script was set and takes nothing
    // from it.
    scripted->PushFloat(8.0f);
    scripted->PushFloat(10.5f);
    Engine::Random::SetCurrent(scripted);
    EXPECT_DOUBLE_EQ(bonuses.MoneyBonus().GetReward(), 600.0 * 8.0);
    // The x2 bonus doubles both profits; the reward stays the same.
    bonuses.TemporaryMoneyBonus().Activate();
    // Activating the bonus does not change these plain values, so the test doubles the two profits
    // by hand. Flow and passengers stay as they were.
    rooms.Set(1000.0);
    tickets.Set(400.0);
    EXPECT_DOUBLE_EQ(bonuses.MoneyBonus().GetReward(), 600.0 * 10.5);

    // Unscripted draws stay within 8 to 11 minutes.
    for (int i = 0; i < 50; ++i) {
        const double reward = bonuses.MoneyBonus().GetReward();
        EXPECT_GE(reward, 600.0 * 8.0);
        EXPECT_LE(reward, 600.0 * 11.0);
    }
}

TEST_F(AdsBonusesTest, DoubleProfitRunsOnTheWallClockAndIsExtendedByEachActivation) {
    TemporaryMoneyBonus bonus{{}};
    EXPECT_FALSE(bonus.Timer().IsActive());
    EXPECT_FALSE(bonus.MoneyBonus().IsActive());
    // The value reads 2 even while the booster is off; whether it counts is told by IsActive.
    EXPECT_DOUBLE_EQ(bonus.MoneyBonus().Value(), 2.0);

    bonus.Activate();
    EXPECT_TRUE(bonus.MoneyBonus().IsActive());
    Run(300);
    bonus.Activate();
    // The default activation adds its full length to what is left. With length T, T - 300 + T =
    // 2100, so T is 1200 s, or 20 minutes.
    EXPECT_NEAR(bonus.Timer().LeftTime(), 2100.0, 1e-6);

    bonus.Activate(0.0);
    bonus.Activate(-600.0);
    EXPECT_NEAR(bonus.Timer().LeftTime(), 2100.0, 1e-6) << "no time taken off";

    Run(2099.9);
    EXPECT_TRUE(bonus.MoneyBonus().IsActive());
    Run(0.2);
    EXPECT_FALSE(bonus.Timer().IsActive());
    EXPECT_FALSE(bonus.MoneyBonus().IsActive()) << "the booster goes off with the timer";
}

TEST_F(AdsBonusesTest, DoubleProfitIsRestoredFromItsSavedTimer) {
    struct Row {
        double awaySeconds;
        bool active;
        double left;
    };
    // Each row starts from 600 s saved. 240 s away leaves 360 and 599 leaves 1, while 660 is past
    // the end and leaves 0, not -60.
    const Row rows[] = {{240, true, 360}, {599, true, 1}, {660, false, 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE("away " + std::to_string(row.awaySeconds) + " s");
        AdsBonusesStateData saved;
        {
            // The first object lives only in this block, and its state passes through JSON text.
            // The restored bonus can therefore know nothing but what was really written to the
            // save.
            AdsBonuses before(AdsBonusesStateData{}, accrual);
            before.TemporaryMoneyBonus().Activate(600.0);
            saved = Engine::FromJsonText<AdsBonusesStateData>(Engine::ToJsonText(before.GetStateData()), "save");
        }
        clock->AdvanceSeconds(row.awaySeconds);

        AdsBonuses after(saved, accrual);
        const TemporaryMoneyBonus& bonus = after.TemporaryMoneyBonus();
        EXPECT_EQ(bonus.Timer().IsActive(), row.active);
        EXPECT_EQ(bonus.MoneyBonus().IsActive(), row.active);
        EXPECT_NEAR(bonus.Timer().LeftTime(), row.left, 1e-3);
    }
}

}  // namespace
