// One row of the room window's item list: an improvable object of the room (its own improvement, a service
// place or a content item) with its icon and level, a look for not yet bought and one for affordable now.
#pragma once

#include "Game/Improved/ImprovedState.h"
#include "Kelbo/Common/Currency/ICurrency.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "Kelbo/Switches/Common/Switch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Toggle.h"
#include "engine/UI/ToggleGroup.h"

namespace Game::UI::Windows::Rooms {

class RoomContentItem : public Engine::Component {
public:
    Engine::Event<Game::Improved::ImprovedState*> Selected;

    // Scene data.
    void SetIcon(Engine::Image* icon) { _icon = icon; }
    void SetLevelDisplay(Kelbo::Localization::Localized::Localized* display) { _levelDisplay = display; }
    void SetUnblockSwitch(Kelbo::Switches::Common::Switch* s) { _unblockSwitch = s; }
    void SetAvailableSwitch(Kelbo::Switches::Common::Switch* s) { _availableSwitch = s; }
    void SetToggle(Engine::Toggle* toggle) { _toggle = toggle; }
    // On while the row is the selected one.
    void SetSelectedSwitch(Kelbo::Switches::Common::Switch* s) { _selectedSwitch = s; }

    // Once, when the row is made. Neither is owned.
    void Init(Kelbo::Common::Currency::ICurrency<double>* money, Engine::ToggleGroup* group);
    // The object must outlive the binding.
    void Set(Game::Improved::ImprovedState* state);
    // Follows the object's level and the money, and shows the row.
    void Enable();
    // Stops following and hides the row.
    void Disable();

    Engine::Toggle* Toggle() const { return _toggle.Get(); }
    Game::Improved::ImprovedState* ImprovedState() const { return _improvedState; }

    void OnDestroy() override;

private:
    void OnToggleChanged(bool isOn);
    void OnLevelChanged(int level);
    void OnMoneyChanged(double money);
    void OnFirstUpgrade(int level);

    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Kelbo::Localization::Localized::Localized> _levelDisplay;
    Engine::Ref<Kelbo::Switches::Common::Switch> _unblockSwitch;
    Engine::Ref<Kelbo::Switches::Common::Switch> _availableSwitch;
    Engine::Ref<Engine::Toggle> _toggle;
    Engine::Ref<Kelbo::Switches::Common::Switch> _selectedSwitch;
    Kelbo::Common::Currency::ICurrency<double>* _money = nullptr;
    Game::Improved::ImprovedState* _improvedState = nullptr;
    Engine::ScopedConnection<bool> _toggleChanged;
    Engine::ScopedConnection<int> _levelChanged;
    Engine::ScopedConnection<int> _firstUpgrade;
    Engine::ScopedConnection<double> _moneyChanged;
};

}  // namespace Game::UI::Windows::Rooms
