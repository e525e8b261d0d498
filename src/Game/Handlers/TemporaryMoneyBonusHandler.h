// Plugs the temporary x2 money booster into the station-wide profit bonus once the game state is loaded.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Game::Core {
class GameInfo;
class GlobalBonuses;
}
namespace Game::Purchasing::Bonuses {
class TemporaryMoneyBonus;
}

namespace Game::Handlers {

class TemporaryMoneyBonusHandler : public Engine::Component {
public:
    // Scene data: the game root it waits for (the scene's GameInfo when null).
    explicit TemporaryMoneyBonusHandler(Game::Core::GameInfo* gameInfo = nullptr);

    // At the first frame, once the game root is loaded: Apply over its store's bonus and the global bonus.
    void Start() override;

    // Once per run; the bonus must outlive the global bonus, which holds its booster.
    void Apply(Purchasing::Bonuses::TemporaryMoneyBonus& bonus, Core::GlobalBonuses& globalBonuses);
    bool IsApplied() const { return _isApplied; }

protected:
    void OnDestroy() override;

private:
    void OnGameInfoLoaded();
    void ApplyFromGameInfo();

    Engine::Ref<Game::Core::GameInfo> _gameInfo;
    bool _isApplied = false;
};

}  // namespace Game::Handlers
