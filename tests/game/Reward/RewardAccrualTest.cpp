// Rewards of every type paid through the accrual, and the whole-unit conversion they share.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Game/Purchasing/Reward/RewardAmount.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "RewardTestSupport.h"

namespace {

using Game::Purchasing::Data::RewardType;
using Game::Purchasing::Reward::WholePart;
using RewardTests::LogCapture;
using RewardTests::RewardFixture;

// The tests compare balances before and after a payment. Accrual works only after Init has been
// given the receivers, so each test calls it first, except the one about rewards that arrive
// before loading.
class RewardAccrualTest : public RewardFixture {
protected:
    // What each receiver holds, so that one row can say what changed and that nothing else did.
    struct Holdings {
        double money;
        int gems;
        double reputation;
        int coupons;
        bool adsRemoved;
        int keys;
    };
    // The values fill Holdings by position, so their order must follow the order of its fields.
    // Swapping gems and coupons would still compile.
    Holdings Now() {
        return {money.Value(), gems.Value(), reputation.Value(), disabledAds.AdsCoupons().Value(),
                disabledAds.IsPurchased(), freeKeys.Value()};
    }
};

TEST_F(RewardAccrualTest, EveryTypePaysIntoItsOwnCurrencyAndNothingElse) {
    // The reputation booster is on (x2): rewards must not go through it.
    Kelbo::Boosters::Common::Booster doubling(1.0, true);
    // If rewards went through the booster, the reputation row below would show 81 instead of 40.5.
    reputation.BoosterGroup.Add(&doubling);
    accrual->Init(OwnReceivers(), nullptr);

    struct Row {
        RewardType type;
        double amount;
        Holdings change;  // money, gems, reputation, coupons, ad removal, keys
    };
    // Money and reputation keep their fractions, while gems, coupons and keys are paid in whole
    // units: 2.9 gives 2, 3.7 gives 3 and 2.5 gives 2. Types without a balance here, and the
    // number 99 that is cast to a type, must change nothing and must not throw.
    const Row rows[] = {
        {RewardType::Null, 5.0, {0, 0, 0, 0, false, 0}},
        {RewardType::SoftCurrency, 12.75, {12.75, 0, 0, 0, false, 0}},
        {RewardType::HardCurrency, 2.9, {0, 2, 0, 0, false, 0}},
        {RewardType::AdsCoupons, 3.7, {0, 0, 0, 3, false, 0}},
        {RewardType::ManagerBonus, 5.0, {0, 0, 0, 0, false, 0}},
        {RewardType::OfflineEaringsTime, 5.0, {0, 0, 0, 0, false, 0}},
        {RewardType::AutoCollect, 5.0, {0, 0, 0, 0, false, 0}},
        {RewardType::Visitor, 5.0, {0, 0, 0, 0, false, 0}},
        {RewardType::Reputation, 40.5, {0, 0, 40.5, 0, false, 0}},
        {RewardType::ChestKey, 2.5, {0, 0, 0, 0, false, 2}},
        {static_cast<RewardType>(99), 5.0, {0, 0, 0, 0, false, 0}},
        // The amount is not used: ad removal is bought.
        {RewardType::DisablingAds, 0.0, {0, 0, 0, 0, true, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("type " + std::to_string(static_cast<int>(row.type)));
        // The rows share one set of balances that keeps growing, so each row is judged by the
        // difference it makes.
        const Holdings before = Now();
        accrual->Accrue(row.type, row.amount);
        const Holdings after = Now();
        EXPECT_DOUBLE_EQ(after.money - before.money, row.change.money);
        EXPECT_EQ(after.gems - before.gems, row.change.gems);
        EXPECT_DOUBLE_EQ(after.reputation - before.reputation, row.change.reputation);
        EXPECT_EQ(after.coupons - before.coupons, row.change.coupons);
        // Ad removal is a flag that stays set once bought, so it is compared with "before or now"
        // instead of a difference.
        EXPECT_EQ(after.adsRemoved, before.adsRemoved || row.change.adsRemoved);
        EXPECT_EQ(after.keys - before.keys, row.change.keys);
    }
}

// WholePart turns infinity into the largest int, so the conversion alone would not keep the gems
// at 10. Amounts that are not finite have to be stopped before they are paid.
TEST_F(RewardAccrualTest, AmountsThatAreNotNumbersPayNothing) {
    accrual->Init(OwnReceivers(), nullptr);
    const double bad[] = {std::nan(""), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (double amount : bad) {
        for (RewardType type : {RewardType::SoftCurrency, RewardType::HardCurrency, RewardType::Reputation,
                                RewardType::ChestKey, RewardType::AdsCoupons}) {
            // Negative infinity must be ignored without an exception, unlike the finite -5 in the
            // next test, which throws.
            accrual->Accrue(type, amount);
        }
    }
    // One check after all 15 calls is enough for the money: a NaN added once would stay in the
    // balance and fail the comparison.
    EXPECT_DOUBLE_EQ(money.Value(), 100.0);
    EXPECT_EQ(gems.Value(), 10);
    EXPECT_DOUBLE_EQ(reputation.Value(), 0.0);
    EXPECT_EQ(freeKeys.Value(), 0);
    EXPECT_EQ(disabledAds.AdsCoupons().Value(), 0);
    EXPECT_TRUE(std::isfinite(money.Value()));
}

TEST_F(RewardAccrualTest, NegativeRewardIsRefusedByTheCurrency) {
    accrual->Init(OwnReceivers(), nullptr);
    EXPECT_THROW(accrual->Accrue(RewardType::SoftCurrency, -5.0), std::invalid_argument);
    EXPECT_THROW(accrual->Accrue(RewardType::HardCurrency, -5.0), std::invalid_argument);
    // The exception must come before the balance is touched, so both still hold their starting
    // amounts.
    EXPECT_DOUBLE_EQ(money.Value(), 100.0);
    EXPECT_EQ(gems.Value(), 10);
}

TEST_F(RewardAccrualTest, BeforeTheGameStateIsLoadedRewardsPayNothingAndWarn) {
    // The capture takes over the log when it is built, so it has to stand before the calls whose
    // warnings are wanted. It gives the log back at the end of the test.
    LogCapture log;
    EXPECT_FALSE(accrual->IsInitialized());
    EXPECT_EQ(accrual->MoneyProfitCalculator(), nullptr);
    accrual->Accrue(RewardType::SoftCurrency, 10.0);
    accrual->Accrue(RewardType::DisablingAds, 0.0);
    // Without receivers a chest opening returns an empty result instead of throwing, so a caller
    // can read it as usual.
    const auto chests = accrual->ChestAccrue(2, 30);
    EXPECT_DOUBLE_EQ(money.Value(), 100.0);
    EXPECT_FALSE(disabledAds.IsPurchased());
    EXPECT_TRUE(chests.VisitorRewards.empty());
    // Contains searches for a part of a line, and only among lines above the Info level.
    EXPECT_TRUE(log.Contains("type 1"));
}

TEST(RewardAmount, WholePartDropsTheFractionAndStaysInTheIntRange) {
    struct Row {
        double amount;
        int whole;
    };
    // The fraction is cut towards zero, so -2.9 gives -2 and not -3. Converting a double outside
    // the int range is undefined in C++, so large values must be held to the limits before the
    // cast. NaN needs its own answer, because it compares false with both limits.
    const Row rows[] = {
        {2.9, 2},
        {-2.9, -2},
        {0.0, 0},
        {2147483646.7, 2147483646},
        {1e20, std::numeric_limits<int>::max()},
        {-1e20, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {std::nan(""), 0},
    };
    for (const Row& row : rows) EXPECT_EQ(WholePart(row.amount), row.whole) << row.amount;
}

}  // namespace
