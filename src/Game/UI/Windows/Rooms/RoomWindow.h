// The window of an open room: the upgrades tab (its figures, its item list and the selected item) and the
// bonus items tab.
#pragma once

#include <memory>

#include "Game/Conditions/ImprovedEnergyCostsCondition.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Selectable/RoomScreens.h"
#include "Game/UI/Windows/Rooms/BonusContentTab.h"
#include "Game/UI/Windows/Rooms/RoomContentDisplay.h"
#include "Game/UI/Windows/Rooms/RoomMetricsDisplay.h"
#include "Game/UI/Windows/Rooms/RoomSelectedContentDisplay.h"
#include "Kelbo/Common/Conditions/GroupConditions.h"
#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/UI/Tabs/SwitchableTabs.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::Rooms {

// The upgrades tab: what the room shows of itself and the object the player picked from its list.
class RoomContentTab : public Engine::Component {
public:
    void SetMetricsDisplay(RoomMetricsDisplay* display) { _metricsDisplay = display; }
    void SetSelectedContentDisplay(RoomSelectedContentDisplay* display) { _selectedContentDisplay = display; }
    void SetContentDisplay(RoomContentDisplay* display) { _contentDisplay = display; }
    RoomContentDisplay* ContentDisplay() const { return _contentDisplay.Get(); }

    // Once. None is owned; all must outlive the tab.
    void Init(Kelbo::Common::Currency::ICurrency<double>* money, Game::Core::World::Utilities::BuildingEnergy& energy,
              const Game::Core::World::Rooms::RoomStateCollection& rooms);
    void Set(Game::Core::World::Rooms::RoomState& room);
    void Disable();

    void OnDestroy() override;

private:
    void OnSelected(Game::Improved::ImprovedState* state);

    Engine::Ref<RoomMetricsDisplay> _metricsDisplay;
    Engine::Ref<RoomSelectedContentDisplay> _selectedContentDisplay;
    Engine::Ref<RoomContentDisplay> _contentDisplay;
    std::unique_ptr<Game::Conditions::ImprovedEnergyCostsCondition> _energyCostsCondition;
    std::unique_ptr<Kelbo::Common::Conditions::GroupConditions> _upgradeConditions;
    Engine::ScopedConnection<Game::Improved::ImprovedState*> _selected;
};

class RoomWindow : public Kelbo::UI::Windows::Window,
                   public Kelbo::Initialization::IThreadInitiation,
                   public Game::Selectable::IRoomScreen {
public:
    void SetNameRoomDisplay(Kelbo::Localization::Localized::Localized* display) { _nameRoomDisplay = display; }
    void SetSwitchableTabs(Kelbo::UI::Tabs::SwitchableTabs* tabs) { _switchableTabs = tabs; }
    void SetContentTab(RoomContentTab* tab) { _contentTab = tab; }
    void SetBonusContentTab(BonusContentTab* tab) { _bonusContentTab = tab; }

    // Binds the game state's money, energy and rooms; with a warning and nothing more before it exists.
    void Init() override;
    // Only the first call counts. The world must outlive the window.
    void Init(Game::Core::World::WorldState& world);
    bool IsInitialized() const { return _isInitialized; }
    // Shows the room on the upgrades tab with its improvement selected, and opens.
    using Kelbo::UI::Windows::Window::Open;
    void Open(Game::Core::World::Rooms::RoomState& room) override;
    Game::Core::World::Rooms::RoomState* Room() const { return _roomState; }
    RoomContentTab* ContentTab() const { return _contentTab.Get(); }
    // 0 the upgrades tab, 1 the bonus items tab.
    void SwitchTab(int index);

    void OnDisable() override;

private:
    Engine::Ref<Kelbo::Localization::Localized::Localized> _nameRoomDisplay;
    Engine::Ref<Kelbo::UI::Tabs::SwitchableTabs> _switchableTabs;
    Engine::Ref<RoomContentTab> _contentTab;
    Engine::Ref<BonusContentTab> _bonusContentTab;
    Game::Core::World::Rooms::RoomState* _roomState = nullptr;
    bool _isInitialized = false;
};

}  // namespace Game::UI::Windows::Rooms
