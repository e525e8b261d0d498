// The root of the game state.
#include "Game/Core/GameInfo.h"

#include <stdexcept>

namespace Game::Core {

GameInfo::GameInfo() = default;

GameInfo::~GameInfo() {
    _analytics.reset();
    _globalBonuses.reset();
    _purchases.reset();
    _world.reset();
}

void GameInfo::Init(const Data::GameInfoStateData& stateData) {
    if (_isLoaded) return;

    Kelbo::Settings::GameSettings* settings = Kelbo::Settings::GameSettings::Instance();
    if (!settings) throw std::logic_error("GameInfo cannot be built: there is no GameSettings in the scene");

    // Built aside and kept only when every part succeeds, so a bad asset leaves no half-built tree behind.
    auto systemInfo = std::make_unique<Core::SystemInfo>(stateData.SystemInfo);
    settings->Init(stateData.Settings);
    auto tutorialInfo = std::make_unique<Core::TutorialInfo>(stateData.TutorialInfo);
    auto offlineEarnings = std::make_unique<Core::OfflineEarnings>(stateData.OfflineEarnings);
    auto world = std::make_unique<World::WorldState>(stateData.World);
    auto purchases = std::make_unique<Game::Purchasing::Purchases>(stateData.Purchases);
    auto globalBonuses =
        std::make_unique<GlobalBonuses>(world->Business().DeptPoints(), world->Business().Rooms());

    _settings = settings;
    _settingsData = stateData.Settings;
    _systemInfo = std::move(systemInfo);
    _tutorialInfo = std::move(tutorialInfo);
    _offlineEarnings = std::move(offlineEarnings);
    _world = std::move(world);
    _purchases = std::move(purchases);
    _globalBonuses = std::move(globalBonuses);
    // Reads the world through the root, so it is built once the world is in place; it cannot fail.
    _analytics = std::make_unique<Game::Analytics::GameAnalytics>(*this);

    _isLoaded = true;
    Loaded.Raise();
}

Data::GameInfoStateData GameInfo::GetStateData() {
    if (!_isLoaded) throw std::logic_error("GameInfo has no state to save before it is loaded");
    Data::GameInfoStateData data;
    data.IsNew = false;
    data.SystemInfo = _systemInfo->GetStateData();
    if (Kelbo::Settings::GameSettings* settings = _settings.Get()) _settingsData = settings->GetData();
    data.Settings = _settingsData;
    data.TutorialInfo = _tutorialInfo->GetStateData();
    data.OfflineEarnings = _offlineEarnings->GetStateData();
    data.World = _world->GetStateData();
    data.Purchases = _purchases->GetStateData();
    return data;
}

}  // namespace Game::Core
