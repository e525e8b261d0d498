// A row of the room window's item list.
#include "Game/UI/Windows/Rooms/RoomContentItem.h"

#include <string>

namespace Game::UI::Windows::Rooms {

void RoomContentItem::Init(Kelbo::Common::Currency::ICurrency<double>* money, Engine::ToggleGroup* group) {
    _money = money;
    if (auto* toggle = _toggle.Get()) {
        toggle->SetGroup(group);
        _toggleChanged = toggle->onValueChanged.Connect(this, &RoomContentItem::OnToggleChanged);
    }
}

void RoomContentItem::Set(Game::Improved::ImprovedState* state) {
    _improvedState = state;
    if (auto* icon = _icon.Get()) icon->SetSprite(state->Config().Icon);
    // Level 0 means not bought yet and turns this look on; OnFirstUpgrade turns it off later.
    if (auto* look = _unblockSwitch.Get()) look->SetState(state->LevelValue() == 0);
}

void RoomContentItem::Enable() {
    // Set must have been called before, as the state is used without a check.
    auto& level = _improvedState->Upgradable().Level();
    OnLevelChanged(level.Value());
    _levelChanged = level.ValueChanged().Connect(this, &RoomContentItem::OnLevelChanged);
    // Only a row still at level 0 needs to watch for its first upgrade.
    if (level.Value() == 0) _firstUpgrade = level.ValueChanged().Connect(this, &RoomContentItem::OnFirstUpgrade);
    // At the maximum level there is no further upgrade to afford, so the money is not followed.
    if (!level.IsMax() && _money)
        _moneyChanged = _money->ValueChanged().Connect(this, &RoomContentItem::OnMoneyChanged);
    gameObject().SetActive(true);
}

void RoomContentItem::Disable() {
    _levelChanged.Reset();
    _firstUpgrade.Reset();
    _moneyChanged.Reset();
    gameObject().SetActive(false);
}

void RoomContentItem::OnDestroy() {
    _toggleChanged.Reset();
    _levelChanged.Reset();
    _firstUpgrade.Reset();
    _moneyChanged.Reset();
}

void RoomContentItem::OnToggleChanged(bool isOn) {
    if (auto* look = _selectedSwitch.Get()) look->SetState(isOn);
    // The toggle can change before the row has been given a state; there is nothing to report
    // then.
    if (isOn && _improvedState) Selected.Raise(_improvedState);
}

void RoomContentItem::OnLevelChanged(int level) {
    if (auto* text = _levelDisplay.Get()) text->SetValue(std::to_string(level));
    if (_improvedState->Upgradable().Level().IsMax()) {
        // If the money were still followed, its next change could turn the available look back on
        // for a finished item.
        _moneyChanged.Reset();
        if (auto* look = _availableSwitch.Get()) look->SetState(false);
        return;
    }
    // A new level can bring a new price, so the comparison is redone although the money itself may
    // not have changed.
    if (_money) OnMoneyChanged(_money->Value());
}

void RoomContentItem::OnMoneyChanged(double money) {
    // Having exactly the price is enough: with a price of 100, money of 100 turns the look on and
    // 99 turns it off.
    if (auto* look = _availableSwitch.Get())
        look->SetState(money >= _improvedState->Upgradable().UpgradePrice().Value());
}

void RoomContentItem::OnFirstUpgrade(int level) {
    // A change that reports level 0 is not an upgrade, so the row keeps waiting.
    if (level == 0) return;
    _firstUpgrade.Reset();
    if (auto* look = _unblockSwitch.Get()) look->SetState(false);
}

}  // namespace Game::UI::Windows::Rooms
