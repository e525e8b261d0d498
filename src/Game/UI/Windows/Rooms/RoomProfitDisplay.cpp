// A content's profit on screen.
#include "Game/UI/Windows/Rooms/RoomProfitDisplay.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Windows::Rooms {

// Shows a content's profit under the heading, icon and text pattern configured for its profit
// type. Set picks the look once per content, and the value is then followed only while enabled.
// Null unbinds and leaves the last texts in place.
void RoomProfitDisplay::Set(Game::Core::World::Rooms::Content::RoomContentState* content) {
    _valueChanged.Reset();
    _contentState = content;
    if (!_contentState) return;
    // The first entry of the matching type wins; without a match, the default-built entry is
    // applied instead of the previous content's look.
    BonusData data;
    for (const BonusData& d : _bonusDataCollection)
        if (d.BonusType == _contentState->ProfitType()) {
            data = d;
            break;
        }
    if (auto* head = _headDisplay.Get()) head->SetValue(data.HeadName);
    if (auto* profit = _profitDisplay.Get()) profit->SetKey(data.ProfitName, false);
    if (auto* icon = _icon.Get()) icon->SetSprite(data.Icon);
    if (IsActiveAndEnabled()) OnEnable();
}

void RoomProfitDisplay::OnEnable() {
    if (!_contentState) return;
    // Rendered before connecting, so a value that changed while disabled is shown at once.
    OnValueChanged(_contentState->Profit().Value());
    _valueChanged = _contentState->Profit().ValueChanged().Connect(this, &RoomProfitDisplay::OnValueChanged);
}

void RoomProfitDisplay::OnDisable() {
    _valueChanged.Reset();
}

void RoomProfitDisplay::OnValueChanged(double value) {
    if (auto* profit = _profitDisplay.Get())
        profit->SetValue(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(value, 2));
}

}  // namespace Game::UI::Windows::Rooms
