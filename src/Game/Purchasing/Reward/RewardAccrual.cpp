// Pays rewards into the currencies and opens chests.
#include "Game/Purchasing/Reward/RewardAccrual.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Game/Core/GameInfo.h"
#include "Game/Core/World/Visitors/VisitorState.h"
#include "Game/Core/World/Visitors/VisitorsBlueprintCollection.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/Profit/MoneyProfitCalculator.h"
#include "Game/Purchasing/Reward/RewardAmount.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "engine/System/Log.h"

namespace Game::Purchasing::Reward {

using Data::RewardType;

namespace {

// Routes rewards by type to the balance or object that takes them, and opens chests by drawing
// visitor kinds. The receivers are collected once the game is loaded: at once if it already is,
// otherwise when its Loaded event arrives. Both paths end in Init, which can also be called
// directly with chosen receivers. Single rewards go through Accrue; a chest opening credits its
// cards itself and then uses Accrue for its reputation and gems.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

// Infinity is refused along with NaN, since adding either would spoil a balance for good.
bool IsAmount(RewardType type, double reward) {
    if (std::isfinite(reward)) return true;
    Engine::Log::Warning("reward accrual: a reward of type ", static_cast<int>(type), " that is not a finite number ",
                      "pays nothing");
    return false;
}

template <class T>
bool Has(T* receiver, RewardType type) {
    if (receiver) return true;
    Engine::Log::Warning("reward accrual: nothing receives rewards of type ", static_cast<int>(type), " yet");
    return false;
}

}  // namespace

RewardAccrual::RewardAccrual(Game::Core::GameInfo* gameInfo) : _gameInfo(gameInfo) {}

void RewardAccrual::OnAwake() {
    // A GameInfo given to the constructor takes precedence over the global one.
    if (!_gameInfo) _gameInfo = Game::Core::GameInfo::Instance();
    Game::Core::GameInfo* gameInfo = _gameInfo.Get();
    if (!gameInfo) return;
    // When the game is already loaded there may be no further Loaded event to wait for, so the
    // set-up runs directly.
    if (gameInfo->IsLoaded())
        Finish();
    else
        gameInfo->Loaded.Add(this, &RewardAccrual::OnGameInfoLoaded);
}

void RewardAccrual::OnDestroy() {
    // The handle is read again because the GameInfo may be gone by now; if it lives on, it must
    // not keep a listener that is being destroyed.
    if (Game::Core::GameInfo* gameInfo = _gameInfo.Get())
        gameInfo->Loaded.Remove(this, &RewardAccrual::OnGameInfoLoaded);
}

void RewardAccrual::OnGameInfoLoaded() {
    // Detach first, so that a later Loaded does not run the set-up again.
    if (Game::Core::GameInfo* gameInfo = _gameInfo.Get())
        gameInfo->Loaded.Remove(this, &RewardAccrual::OnGameInfoLoaded);
    Finish();
}

void RewardAccrual::Finish() {
    Game::Core::GameInfo& gameInfo = *_gameInfo;
    Game::Core::World::GameCurrency& currency = gameInfo.World()->Currency();
    Game::Core::World::BusinessState& business = gameInfo.World()->Business();
    Purchases* store = gameInfo.Purchases();
    Receivers receivers{&currency.Money(), &currency.Gems(), &currency.Reputation(), nullptr, nullptr,
                        &business.Visitors().Blueprints()};
    // Without a store the ad and key receivers stay null: those rewards are dropped with a
    // warning, while money, gems, reputation and cards still work.
    if (store) {
        receivers.DisabledAds = &store->DisabledAds();
        receivers.FreeKeys = &store->Chests().FreeKeys();
    }
    const Bonuses::TemporaryMoneyBonus* doubling = store ? &store->AdsBonuses().TemporaryMoneyBonus() : nullptr;
    // Create throws when the tickets room is missing; Init is then not entered and the receivers
    // stay as they were.
    Init(receivers, Profit::MoneyProfitCalculator::Create(business.Rooms(), business.DeptPoints(), doubling));
}

void RewardAccrual::Init(const Receivers& receivers, std::unique_ptr<IProfitCalculator> moneyProfitCalculator) {
    _receivers = receivers;
    _moneyProfitCalculator = std::move(moneyProfitCalculator);
    _isInitialized = true;
}

void RewardAccrual::Accrue(RewardType type, double reward) {
    switch (type) {
        case RewardType::SoftCurrency:
            // The amount is tested before the receiver, so a bad number gives one warning and not
            // two.
            if (IsAmount(type, reward) && Has(_receivers.Money, type)) _receivers.Money->Add(reward);
            break;
        case RewardType::HardCurrency:
            if (IsAmount(type, reward) && Has(_receivers.Gems, type)) _receivers.Gems->Add(WholePart(reward));
            break;
        case RewardType::AdsCoupons:
            if (IsAmount(type, reward) && Has(_receivers.DisabledAds, type))
                _receivers.DisabledAds->AdsCoupons().Add(WholePart(reward));
            break;
        case RewardType::DisablingAds:
            // This reward is a switch and not a quantity, so its amount is ignored and not
            // checked.
            if (Has(_receivers.DisabledAds, type)) _receivers.DisabledAds->Purchase();
            break;
        case RewardType::Reputation:
            // Rewards are paid as they stand: the reputation booster only multiplies served visitors.
            if (IsAmount(type, reward) && Has(_receivers.Reputation, type)) _receivers.Reputation->Add(reward, false);
            break;
        case RewardType::ChestKey:
            if (IsAmount(type, reward) && Has(_receivers.FreeKeys, type)) _receivers.FreeKeys->Add(WholePart(reward));
            break;
        default:
            // Managers apply their own bonuses; visitor rewards and unknown types pay nothing.
            break;
    }
}

// Three chests with a compensation of 50 that draw kind A, nothing and A again give one entry for
// A with 2 cards, 50 gems and three times ReputationPerChest.
Data::ChestsRewardData RewardAccrual::ChestAccrue(int count, int compensation) {
    // Negative arguments count as 0, so a bad count opens nothing and a bad compensation cannot
    // take gems away.
    const int chests = std::max(count, 0);
    const std::int64_t perChest = std::max(compensation, 0);
    Data::ChestsRewardData result;
    std::int64_t gems = 0;
    for (int i = 0; i < chests; ++i) {
        Game::Core::World::Visitors::VisitorState* kind =
            _receivers.Blueprints ? _receivers.Blueprints->GetRandom() : nullptr;
        if (!kind) {
            gems += perChest;
            continue;
        }
        auto entry = std::find_if(result.VisitorRewards.begin(), result.VisitorRewards.end(),
                                  [kind](const Data::ChestRewardData& r) { return r.VisitorState == kind; });
        // The iterator is taken from insert because growing the list can invalidate the one found
        // before.
        if (entry == result.VisitorRewards.end())
            entry = result.VisitorRewards.insert(result.VisitorRewards.end(), {kind, false, 0});
        // The card lowers the kind's weight, or takes it out of the table, before the next draw.
        kind->Blueprints().Currency().Add(1);
        ++entry->BlueprintsCount;
    }
    // Kinds with the highest id come first; each kind has a single entry, as repeated draws were
    // merged above.
    std::stable_sort(result.VisitorRewards.begin(), result.VisitorRewards.end(),
                     [](const Data::ChestRewardData& a, const Data::ChestRewardData& b) {
                         return a.VisitorState->Id() > b.VisitorState->Id();
                     });
    // The sum is kept in 64 bits: 100 chests at 50,000,000 make 5,000,000,000, which is cut to
    // 2,147,483,647 here instead of overflowing.
    result.GemsCount = ClampToInt(gems);
    result.ReputationCount = ClampToInt(static_cast<std::int64_t>(ReputationPerChest) * chests);
    // The capped figures are the ones paid, so the result agrees with what is requested here. The
    // cards were credited during the draws and must not be added again by the caller.
    Accrue(RewardType::Reputation, result.ReputationCount);
    Accrue(RewardType::HardCurrency, result.GemsCount);
    return result;
}

}  // namespace Game::Purchasing::Reward
