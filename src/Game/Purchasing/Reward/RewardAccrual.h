// The one place every reward is paid through (missions, achievements, store offers, chests, ad bonuses), and the
// holder of the money calculator. A scene singleton on the start-up scene that survives into the game scene.
#pragma once

#include <memory>

#include "Game/Purchasing/Data/ChestsRewardData.h"
#include "Game/Purchasing/Data/RewardType.h"
#include "Game/Purchasing/IProfitCalculator.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Ads::Disabling {
class DisabledAds;
}
namespace Kelbo::Boosters::Currency {
class BoosterDoubleCurrency;
}
namespace Game::Core {
class GameInfo;
}
namespace Game::Core::World::Visitors {
class VisitorsBlueprintCollection;
}

namespace Game::Purchasing::Reward {

class RewardAccrual : public Kelbo::Common::SingletonBehaviour<RewardAccrual> {
public:
    // Reputation given per chest.
    static constexpr int ReputationPerChest = 250;

    // Where the rewards go. None is owned; each must outlive its use here. A null one makes its reward type pay
    // nothing, with a warning.
    struct Receivers {
        Kelbo::Common::Currency::ICurrency<double>* Money = nullptr;
        Kelbo::Common::Currency::ICurrency<int>* Gems = nullptr;
        Kelbo::Boosters::Currency::BoosterDoubleCurrency* Reputation = nullptr;
        // Ad removal, with the ad coupons.
        Kelbo::Ads::Disabling::DisabledAds* DisabledAds = nullptr;
        // The free chest keys.
        Kelbo::Common::Currency::ICurrency<int>* FreeKeys = nullptr;
        // The blueprint drop table chests draw from.
        Game::Core::World::Visitors::VisitorsBlueprintCollection* Blueprints = nullptr;
    };

    // Scene data: the game root whose loading finishes this component (the scene's GameInfo when null).
    explicit RewardAccrual(Game::Core::GameInfo* gameInfo = nullptr);

    // Done once the game state is loaded (from the game root when it raises Loaded, or by hand without one):
    // from then on rewards are paid and the calculator can be read.
    void Init(const Receivers& receivers, std::unique_ptr<IProfitCalculator> moneyProfitCalculator);
    bool IsInitialized() const { return _isInitialized; }

    // Null until the game state is loaded.
    const IProfitCalculator* MoneyProfitCalculator() const { return _moneyProfitCalculator.get(); }

    // Pays one reward. An amount that is not a finite number pays nothing; a negative one is refused by the
    // currency (std::invalid_argument). Types without a currency of their own here pay nothing.
    void Accrue(Data::RewardType type, double reward);
    // Opens `count` chests: one blueprint card each from the drop table, or `compensation` gems when no kind can
    // take one, plus 250 reputation a chest. A count below 0 opens none, a compensation below 0 pays none.
    Data::ChestsRewardData ChestAccrue(int count, int compensation);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnGameInfoLoaded();
    // The currencies, the store's keys and ad removal, the drop table and the calculator of the loaded root.
    void Finish();

    Engine::Ref<Game::Core::GameInfo> _gameInfo;
    Receivers _receivers;
    std::unique_ptr<IProfitCalculator> _moneyProfitCalculator;
    bool _isInitialized = false;
};

}  // namespace Game::Purchasing::Reward
