// The root of the game state: builds the whole state tree once from the chosen save and gathers it back for saving.
#pragma once

#include <memory>

#include "Game/Analytics/GameAnalytics.h"
#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GlobalBonuses.h"
#include "Game/Core/OfflineEarnings.h"
#include "Game/Core/SystemInfo.h"
#include "Game/Core/TutorialInfo.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Purchasing/Purchases.h"
#include "Kelbo/Common/SingletonBehaviour.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::Core {

class GameInfo : public Kelbo::Common::SingletonBehaviour<GameInfo> {
public:
    GameInfo();
    ~GameInfo() override;

    // Raised once, right after the state tree was built. Listeners that may come first test IsLoaded, and
    // otherwise subscribe and unsubscribe in their handler.
    Engine::Event<> Loaded;
    bool IsLoaded() const { return _isLoaded; }

    // Null until loaded.
    Core::SystemInfo* SystemInfo() const { return _systemInfo.get(); }
    Kelbo::Settings::GameSettings* Settings() const { return _settings.Get(); }
    Core::TutorialInfo* TutorialInfo() const { return _tutorialInfo.get(); }
    Core::OfflineEarnings* OfflineEarnings() const { return _offlineEarnings.get(); }
    World::WorldState* World() const { return _world.get(); }

    Game::Purchasing::Purchases* Purchases() const { return _purchases.get(); }
    Game::Analytics::GameAnalytics* Analytics() const { return _analytics.get(); }

    // Builds the tree, in order: the settings (needs the scene's GameSettings), the system record, the tutorial
    // flag, the offline earnings, the world, the store (its reward accrual should be in the scene), the global
    // bonuses; then IsLoaded and Loaded. Only the first call that succeeds counts. A bad configuration asset
    // throws Engine::ResourceError naming the file and id, and leaves the root unloaded.
    void Init(const Data::GameInfoStateData& stateData);

    // The whole save record; moves the play time on and stamps the save time. Throws std::logic_error before the
    // tree is built, so that an empty record can never be written over a real save.
    Data::GameInfoStateData GetStateData();

private:
    bool _isLoaded = false;
    Engine::Ref<Kelbo::Settings::GameSettings> _settings;
    // Written back if the settings component is gone by the time of a save.
    Kelbo::Settings::GameSettingsData _settingsData;
    std::unique_ptr<Core::SystemInfo> _systemInfo;
    std::unique_ptr<Core::TutorialInfo> _tutorialInfo;
    std::unique_ptr<Core::OfflineEarnings> _offlineEarnings;
    std::unique_ptr<World::WorldState> _world;
    // Its managers and x2 bonus are factors of the global bonus, so it goes after the global bonus.
    std::unique_ptr<Game::Purchasing::Purchases> _purchases;
    // Watches the world's rooms, so it goes before the world.
    std::unique_ptr<Game::Analytics::GameAnalytics> _analytics;
    // Takes its factor back out of the rooms and departure points when it goes, so it goes before the world.
    std::unique_ptr<GlobalBonuses> _globalBonuses;
};

}  // namespace Game::Core
