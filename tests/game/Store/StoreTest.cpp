// The store model: gem packs granted as soon as they are bought, chest packs with their refund, the free chest's
// daily count and pause, and the whole store record across a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Game/Purchasing/Data/Paths.h"
#include "Kelbo/InAppPurchasing/KelboIAPListener.h"
#include "StoreTestSupport.h"

namespace {

using Game::Purchasing::Data::ChestsRewardData;
using Game::Purchasing::Data::FreeTrainChestStateData;
using Game::Purchasing::Data::PurchasesStateData;
using Game::Purchasing::Offers::SingleOffer;
using namespace StoreTests;

using StoreTest = StoreFixture;

TEST_F(StoreTest, GemPackIsGrantedAsSoonAsItIsBought) {
    Build();
    int setPurchased = 0;
    auto token = purchases->Gems().Purchased.Add([&] { ++setPurchased; });

    // A row buys its offer when the purchase listener reports the offer's product.
    auto* listener = runtime.CreateObject("iap")->AddComponent<Kelbo::InAppPurchasing::KelboIAPListener>();
    // The listener reports a bare product id, so the handler searches the gem section for the
    // offer that carries it. With "gems.medium" only the pack of 450 matches, and the balance goes
    // from 10 to 460.
    auto completed = listener->Purchased.Add([&](std::string productId) {
        for (SingleOffer* offer : purchases->Gems())
            if (offer->Config().ProductId == productId) offer->Purchase();
    });
    listener->Purchase("gems.medium");
    EXPECT_EQ(gems.Value(), 10 + 450) << "granted before Purchase returns";
    EXPECT_EQ(setPurchased, 1);
    // Both handlers capture locals of this test by reference, so they are removed before those
    // locals go out of scope.
    listener->Purchased.Remove(completed);
    purchases->Gems().Purchased.Remove(token);
    Engine::Destroy(&listener->gameObject());
    runtime.Step(0.0f);
}

TEST_F(StoreTest, ChestPackRefundsItsShareOfThePriceForChestsWithoutACard) {
    struct Row {
        bool kindsNeedCards;
        int offerIndex;  // 1 chest for 60, or 3 for 100
        int gems, cards, reputation;
    };
    // A chest that gives no card pays back its share of the price, rounded down: 100 / 3 = 33, and
    // three chests make 99 gems, not 100. Reputation is 250 a chest whether or not a card was
    // drawn, so three chests give 750 in both of their rows.
    const Row rows[] = {
        {false, 1, 99, 0, 750},  // 100 / 3 = 33 a chest
        {false, 0, 60, 0, 250},
        {true, 1, 0, 3, 750},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("pack " + std::to_string(row.offerIndex) + (row.kindsNeedCards ? " with" : " without") +
                     " kinds needing cards");
        // Seeding again in each row keeps its draws independent of how many random numbers the
        // rows before it used.
        Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(7));
        // The kinds must exist before Build, which hands the accrual a pointer to their
        // blueprints.
        MakeKinds(row.kindsNeedCards);
        Build();
        std::vector<ChestsRewardData> shown;
        auto token = purchases->Chests().Purchased.Add([&](const ChestsRewardData& r) { shown.push_back(r); });
        // Build replaces the store but not the fixture's currencies, so balances carry over from
        // row to row and only the difference is compared.
        const int gemsBefore = gems.Value();
        const double reputationBefore = reputation.Value();

        SingleOffer* offer = *(purchases->Chests().begin() + row.offerIndex);
        offer->Purchase();

        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].GemsCount, row.gems);
        EXPECT_EQ(shown[0].ReputationCount, row.reputation);
        int cards = 0;
        // One entry can stand for several cards of a kind, so the counts are added up instead of
        // the entries.
        for (const auto& entry : shown[0].VisitorRewards) cards += entry.BlueprintsCount;
        EXPECT_EQ(cards, row.cards);
        EXPECT_EQ(gems.Value() - gemsBefore, row.gems);
        EXPECT_DOUBLE_EQ(reputation.Value() - reputationBefore, row.reputation);
        // The handler writes to this row's own list, so it must go before the list does.
        purchases->Chests().Purchased.Remove(token);
    }
}

TEST_F(StoreTest, PackOfNoChestsRefundsNothingAndDoesNotDivideByZero) {
    StoreConfigs configs = SmallStore();
    // The configuration goes straight into the store without passing through StoreConfigLoader's
    // checks, so the purchase itself has to cope with a price of 100 shared among 0 chests.
    configs.Chests.Offers.push_back(Offer(3, "", RewardType::Visitor, 0, 100));
    MakeKinds(false);
    Build({}, configs);
    SingleOffer* empty = *(purchases->Chests().begin() + 2);
    empty->Purchase();
    EXPECT_EQ(gems.Value(), 10);
    EXPECT_DOUBLE_EQ(reputation.Value(), 0.0);
}

TEST_F(StoreTest, FreeChestCountIsRefreshedOnTheFirstStartOfALocalDay) {
    const Engine::CivilTime today = Engine::WallClock::ToLocal(clock->NowUtc());
    // Shifting a day number instead of the day field keeps the date valid across the end of a
    // month or year: one day before 1 May is 30 April. The hour and minute are set in local time
    // and only then converted, because the chest's day changes at local midnight.
    auto localFileTime = [&](int dayOffset, int hour, int minute) {
        Engine::CivilTime t = today;
        std::int64_t days = Engine::WallClock::DaysFromCivil(t.year, t.month, t.day) + dayOffset;
        Engine::WallClock::CivilFromDays(days, t.year, t.month, t.day);
        t.hour = hour;
        t.minute = minute;
        t.second = 0;
        t.subTicks = 0;
        return Engine::WallClock::ToFileTime(Engine::WallClock::FromLocal(t));
    };
    struct Row {
        const char* what;
        std::int64_t updateData;
        int savedLeft, left;
    };
    // The count goes back to the configured 5 only when the saved day is before today, and an
    // update time of 0 counts as such. Two minutes can be enough, from 23:59 to 00:01. A save
    // dated tomorrow keeps its 2, so turning the clock back earns no refill, and a count below 0
    // is read as 0.
    const Row rows[] = {
        {"a new game", 0, 0, 5},
        {"saved yesterday at 23:59", localFileTime(-1, 23, 59), 1, 5},
        {"saved today at 00:01", localFileTime(0, 0, 1), 2, 2},
        {"saved at a later date", localFileTime(1, 10, 0), 2, 2},
        {"saved today below 0", localFileTime(0, 0, 1), -3, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        PurchasesStateData saved;
        saved.Chests.FreeTrainChest = FreeTrainChestStateData{row.updateData, row.savedLeft, {}};
        Build(saved);
        EXPECT_EQ(purchases->Chests().FreeTrainChest().ChestsLeftCount(), row.left);
    }
}

TEST_F(StoreTest, AdvertisementChestNeedsAChestLeftAndNoPause) {
    MakeKinds(false);
    Build();
    auto& chest = purchases->Chests().FreeTrainChest();
    int opened = 0;
    auto token = chest.Purchased.Add([&](const ChestsRewardData&) { ++opened; });

    ASSERT_TRUE(chest.CanAdsPurchase());
    EXPECT_TRUE(chest.AdsPurchase());
    EXPECT_EQ(chest.ChestsLeftCount(), 4);
    EXPECT_TRUE(chest.PauseTimer().IsActive());
    EXPECT_NEAR(chest.PauseTimer().LeftTime(), 600.0, 1e-6);
    // No kind can take a card here, so the chest pays the configured compensation of 20 gems along
    // with its 250 reputation.
    EXPECT_EQ(gems.Value(), 10 + 20);
    EXPECT_DOUBLE_EQ(reputation.Value(), 250.0);

    // A second advertisement during the pause gives nothing and does not lengthen it.
    Run(60);
    EXPECT_FALSE(chest.CanAdsPurchase());
    EXPECT_FALSE(chest.AdsPurchase());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(chest.ChestsLeftCount(), 4);
    // The pause still counts from the first chest, 600 - 60 = 540. A refused attempt that
    // restarted it would show about 600.
    EXPECT_NEAR(chest.PauseTimer().LeftTime(), 540.0, 0.1);

    // Each pause runs out on the wall clock; the day's chests run out and the count stays at 0.
    for (int i = 0; i < 4; ++i) {
        // The first of these runs has only 540 s of pause left to wait out, the later ones the
        // full 600. Four more chests bring the count from 4 to 0.
        Run(600);
        EXPECT_TRUE(chest.AdsPurchase()) << "chest " << i + 2;
    }
    // Letting the last pause run out leaves the empty count as the only reason for the refusal
    // below.
    Run(600);
    EXPECT_EQ(chest.ChestsLeftCount(), 0);
    EXPECT_FALSE(chest.PauseTimer().IsActive());
    EXPECT_FALSE(chest.AdsPurchase());
    EXPECT_EQ(chest.ChestsLeftCount(), 0);
    EXPECT_EQ(opened, 5);
    EXPECT_EQ(gems.Value(), 10 + 5 * 20);
    chest.Purchased.Remove(token);
}

TEST_F(StoreTest, KeyChestPaysTheCompensationWhenNoKindCanTakeACard) {
    MakeKinds(false);
    Build();
    // The key lands in this store's own counter because Build passed FreeKeys to the accrual as a
    // receiver.
    accrual->Accrue(RewardType::ChestKey, 1);
    auto& keys = purchases->Chests().FreeKeys();
    ASSERT_EQ(keys.Value(), 1);
    // The row spends a key, then opens a chest; keys do not wait for the advertisement pause.
    ASSERT_TRUE(keys.TrySpend(1));
    // Purchase does not spend the key, the caller does that first. It also leaves the daily count
    // at 5, unlike AdsPurchase.
    purchases->Chests().FreeTrainChest().Purchase(1);
    EXPECT_EQ(keys.Value(), 0);
    EXPECT_EQ(gems.Value(), 10 + 20);
    EXPECT_DOUBLE_EQ(reputation.Value(), 250.0);
    EXPECT_EQ(purchases->Chests().FreeTrainChest().ChestsLeftCount(), 5);
}

TEST_F(StoreTest, TheWholeStoreComesBackAfterARestart) {
    MakeKinds(false);
    Build();
    purchases->PurchaseCounter().Set(4);
    purchases->DisabledAds().Purchase();
    accrual->Accrue(RewardType::AdsCoupons, 2);
    accrual->Accrue(RewardType::ChestKey, 3);
    ASSERT_TRUE(purchases->Chests().FreeTrainChest().AdsPurchase());
    purchases->Managers().GetItem(1)->Purchase();
    purchases->AdsBonuses().TemporaryMoneyBonus().Activate();

    const std::string text = Save();
    // Only the wall clock moves, with no frames run, so the loaded timers must work out the time
    // that passed while the game was closed: 600 - 240 = 360 s for the pause and 960 s for the
    // money bonus.
    clock->AdvanceSeconds(240);
    Load(text);

    EXPECT_EQ(purchases->PurchaseCounter().Value(), 4);
    EXPECT_TRUE(purchases->DisabledAds().IsPurchased());
    EXPECT_EQ(purchases->DisabledAds().AdsCoupons().Value(), 2);
    EXPECT_EQ(purchases->Chests().FreeKeys().Value(), 3);
    auto& chest = purchases->Chests().FreeTrainChest();
    EXPECT_EQ(chest.ChestsLeftCount(), 4) << "the same day";
    ASSERT_TRUE(chest.PauseTimer().IsActive());
    EXPECT_NEAR(chest.PauseTimer().LeftTime(), 360.0, 1e-3);
    EXPECT_TRUE(purchases->Managers().GetItem(1)->IsPurchased());
    EXPECT_FALSE(purchases->Managers().GetItem(2)->IsPurchased());
    // Manager 1 adds a profit of 0.25 to the base of 1. The other two are not bought and add
    // nothing.
    EXPECT_DOUBLE_EQ(purchases->Managers().ProfitBonus().Value(), 1.25);
    auto& bonus = purchases->AdsBonuses().TemporaryMoneyBonus();
    ASSERT_TRUE(bonus.Timer().IsActive());
    EXPECT_NEAR(bonus.Timer().LeftTime(), 960.0, 1e-3);
    EXPECT_TRUE(bonus.MoneyBonus().IsActive());

    // The record keeps its shape: field names in order.
    EXPECT_EQ(text.rfind("{\"PurchaseCounterValue\":4,\"DisabledAds\":{\"IsPurchased\":true,\"AdsCouponsCount\":2},"
                         "\"AdsBonuses\":{\"TemporaryMoneyBonus\":{\"TimerData\":{\"IsActive\":true,",
                         0),
              0u)
        << text;
    // Managers are saved in the order 1, 2, 3, although SmallStore lists them as 2, 1, 3.
    EXPECT_NE(text.find("\"Managers\":{\"Managers\":[{\"Id\":1,\"IsPurchased\":true},{\"Id\":2,\"IsPurchased\":false},"
                        "{\"Id\":3,\"IsPurchased\":false}]},\"Chests\":{\"FreeKeysCount\":3,\"FreeTrainChest\":"
                        "{\"UpdateData\":"),
              std::string::npos)
        << text;
}

TEST_F(StoreTest, WithoutTheSceneRewardAccrualTheStoreSaysSoAndPaysNothing) {
    // The accrual has to be gone before the store is built, since the missing accrual is already
    // logged during construction.
    Engine::Destroy(&accrual->gameObject());
    runtime.Step(0.0f);
    RewardTests::LogCapture log;
    Game::Purchasing::Purchases store{PurchasesStateData{}};
    EXPECT_TRUE(log.Contains("no reward accrual"));

    int announced = 0;
    auto gemsToken = store.Gems().Purchased.Add([&] { ++announced; });
    auto chestsToken = store.Chests().Purchased.Add([&](const ChestsRewardData&) { ++announced; });
    (*store.Gems().begin())->Purchase();
    (*store.Chests().begin())->Purchase();
    EXPECT_FALSE(store.Chests().FreeTrainChest().CanAdsPurchase());
    EXPECT_FALSE(store.Chests().FreeTrainChest().AdsPurchase());
    EXPECT_EQ(announced, 0) << "a purchase that paid nothing is not announced as done";
    // The refused advertisement must not use up a chest. The expected count is read from the
    // store's own configuration because this store is not built from SmallStore.
    EXPECT_EQ(store.Chests().FreeTrainChest().ChestsLeftCount(),
              store.Chests().FreeTrainChest().Config().CountChestPerDay);
    store.Gems().Purchased.Remove(gemsToken);
    store.Chests().Purchased.Remove(chestsToken);
}

}  // namespace
