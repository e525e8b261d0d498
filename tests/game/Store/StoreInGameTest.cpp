// The store inside a game run: the reward accrual and the two bonus handlers take what they need from the game
// root once it is loaded, and the store is saved with the game.
#include <gtest/gtest.h>

#include <memory>

#include "Game/Core/GameInfo.h"
#include "Game/Core/GlobalBonuses.h"
#include "Game/Handlers/ManagersHandler.h"
#include "Game/Handlers/TemporaryMoneyBonusHandler.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/System/WallClock.h"

namespace {

using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;
using Game::Purchasing::Data::RewardType;
using Game::Purchasing::Reward::RewardAccrual;

class StoreInGameTest : public ::testing::Test {
protected:
    StoreInGameTest() {
        clock->Set(Engine::WallClock::FromUtcCivil({2024, 5, 1, 12, 0, 0, 0}));
        Engine::WallClock::SetCurrent(clock);
        Kelbo::Settings::GameSettings::ResetForTests();
        runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<GameInfo>();
    }
    ~StoreInGameTest() override {
        Kelbo::Settings::GameSettings::ResetForTests();
        Engine::WallClock::SetCurrent(nullptr);
    }

    // The game scene's handlers, then its first frame.
    void StartGameScene() {
        runtime.CreateObject("ManagersHandler")->AddComponent<Game::Handlers::ManagersHandler>(gameInfo);
        runtime.CreateObject("BonusHandler")->AddComponent<Game::Handlers::TemporaryMoneyBonusHandler>(gameInfo);
        runtime.Step(0.05f);
    }

    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    Engine::Runtime runtime;
    GameInfo* gameInfo = nullptr;
};

// Whether the accrual is in the scene before the root loads (as at start-up) or comes after.
class RewardAccrualInGameTest : public StoreInGameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RewardAccrualInGameTest, RewardsReachTheGameOnceItIsLoaded) {
    RewardAccrual* accrual = nullptr;
    if (GetParam()) accrual = runtime.CreateObject("RewardAccrual")->AddComponent<RewardAccrual>(gameInfo);
    gameInfo->Init(GameInfoStateData{});
    if (!GetParam()) accrual = runtime.CreateObject("RewardAccrual")->AddComponent<RewardAccrual>();
    ASSERT_TRUE(accrual->IsInitialized());
    ASSERT_NE(accrual->MoneyProfitCalculator(), nullptr);

    auto& currency = gameInfo->World()->Currency();
    Game::Purchasing::Purchases& store = *gameInfo->Purchases();
    const int gems = currency.Gems().Value();
    accrual->Accrue(RewardType::HardCurrency, 3.5);
    accrual->Accrue(RewardType::ChestKey, 2);
    accrual->Accrue(RewardType::DisablingAds, 0);
    EXPECT_EQ(currency.Gems().Value(), gems + 3);
    EXPECT_EQ(store.Chests().FreeKeys().Value(), 2);
    EXPECT_TRUE(store.DisabledAds().IsPurchased());
    // A new game earns 50 an hour on its first route.
    EXPECT_DOUBLE_EQ(accrual->MoneyProfitCalculator()->Calculate(10.0), 500.0);

    // A chest draws from the real visitor kinds.
    const auto chest = accrual->ChestAccrue(1, 20);
    ASSERT_EQ(chest.VisitorRewards.size(), 1u);
    EXPECT_EQ(chest.VisitorRewards[0].VisitorState->Blueprints().Currency().Value(), 1);
}

INSTANTIATE_TEST_SUITE_P(Store, RewardAccrualInGameTest, ::testing::Bool());

TEST_F(StoreInGameTest, HandlersPlugTheStoresBonusesIntoTheGame) {
    // The operations director (4 offline hours) was bought in an earlier run.
    GameInfoStateData saved;
    saved.Purchases.Managers.Managers = {{3, true}};
    gameInfo->Init(saved);
    StartGameScene();

    Game::Purchasing::Purchases& store = *gameInfo->Purchases();
    Game::Core::GlobalBonuses& bonus = *Game::Core::GlobalBonuses::Instance();
    EXPECT_DOUBLE_EQ(bonus.ProfitBonus().Value(), 2.0);
    EXPECT_DOUBLE_EQ(gameInfo->OfflineEarnings()->Time(), 3600.0 + 14400.0);

    store.AdsBonuses().TemporaryMoneyBonus().Activate();
    EXPECT_DOUBLE_EQ(bonus.ProfitBonus().Value(), 4.0);
    store.Managers().GetItem(2)->Purchase();
    EXPECT_DOUBLE_EQ(bonus.ProfitBonus().Value(), 2.0 * 2.5);
    EXPECT_DOUBLE_EQ(gameInfo->OfflineEarnings()->Time(), 3600.0 + 14400.0) << "from the next start";

    auto& reputation = gameInfo->World()->Currency().Reputation();
    store.Managers().GetItem(1)->Purchase();
    const double before = reputation.Value();
    reputation.Add(10.0, true);
    EXPECT_DOUBLE_EQ(reputation.Value(), before + 20.0);

    // Saved with the game and built again from it.
    const std::string text = Engine::ToJsonText(gameInfo->GetStateData().Purchases);
    EXPECT_NE(text.find(R"({"Managers":[{"Id":1,"IsPurchased":true},{"Id":2,"IsPurchased":true},)"
                        R"({"Id":3,"IsPurchased":true}]})"),
              std::string::npos)
        << text;
}

}  // namespace
