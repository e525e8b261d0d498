// Hands the managers' bonuses to the game once its state is loaded: their profit factor to the station-wide profit
// bonus, their offline seconds to the offline earnings, and the reputation manager's doubling to the reputation.
#pragma once

#include <memory>

#include "Kelbo/Boosters/Common/Booster.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Game::Core {
class GameInfo;
class GlobalBonuses;
}
namespace Game::Purchasing::Offers::Managers {
class ManagerOffer;
class ManagerOfferSet;
}  // namespace Game::Purchasing::Offers::Managers
namespace Kelbo::Boosters::Currency {
class BoosterDoubleCurrency;
}
namespace Kelbo::Boosters::Groups {
class IBoosterGroup;
}

namespace Game::Handlers {

class ManagersHandler : public Engine::Component {
public:
    // Scene data: the game root it waits for (the scene's GameInfo when null).
    explicit ManagersHandler(Game::Core::GameInfo* gameInfo = nullptr);

    // At the first frame, once the game root is loaded: Apply over its store, global bonus, offline earnings and
    // reputation.
    void Start() override;

    // Once per run. The offline seconds are those bought so far: managers bought later count from the next start.
    // Without a reputation manager in the configuration that step is skipped with a warning. Nothing is owned;
    // the managers, bonus groups and currency must outlive this component, which takes its boosters back out of
    // them when destroyed (unless they came from a game root that is gone).
    void Apply(Purchasing::Offers::Managers::ManagerOfferSet& managers, Core::GlobalBonuses* globalBonuses,
               Kelbo::Boosters::Groups::IBoosterGroup& tempBonusTime,
               Kelbo::Boosters::Currency::BoosterDoubleCurrency& reputation);
    bool IsApplied() const { return _isApplied; }

protected:
    void OnDestroy() override;

private:
    void OnGameInfoLoaded();
    void ApplyFromGameInfo();
    void OnReputationManagerPurchased(Purchasing::Offers::Managers::ManagerOffer* offer);
    void AddReputationBooster();

    Engine::Ref<Game::Core::GameInfo> _gameInfo;
    bool _isApplied = false;
    bool _isFromGameInfo = false;
    std::unique_ptr<Kelbo::Boosters::Common::Booster> _offlineTimeBooster;
    std::unique_ptr<Kelbo::Boosters::Common::Booster> _reputationBooster;
    Kelbo::Boosters::Groups::IBoosterGroup* _tempBonusTime = nullptr;
    Kelbo::Boosters::Currency::BoosterDoubleCurrency* _reputation = nullptr;
    Purchasing::Offers::Managers::ManagerOffer* _reputationManager = nullptr;
};

}  // namespace Game::Handlers
