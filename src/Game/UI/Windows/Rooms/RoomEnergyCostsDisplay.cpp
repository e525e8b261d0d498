// The room's energy use on screen.
#include "Game/UI/Windows/Rooms/RoomEnergyCostsDisplay.h"

#include <string>

namespace Game::UI::Windows::Rooms {

// Shows an energy value as plain digits and follows its changes while the component is enabled.
// Set swaps the source and goes through OnEnable if already active; otherwise the next enable
// renders the value and connects.
void RoomEnergyCostsDisplay::Set(Game::Core::World::Rooms::RoomEnergyCosts* energyCosts) {
    _valueChanged.Reset();
    _energyCosts = energyCosts;
    if (IsActiveAndEnabled()) OnEnable();
}

void RoomEnergyCostsDisplay::OnEnable() {
    if (!_energyCosts) return;
    OnValueChanged(_energyCosts->Value());
    _valueChanged = _energyCosts->ValueChanged().Connect(this, &RoomEnergyCostsDisplay::OnValueChanged);
}

void RoomEnergyCostsDisplay::OnDisable() {
    _valueChanged.Reset();
}

void RoomEnergyCostsDisplay::OnValueChanged(int value) {
    if (auto* display = _energyCostsDisplay.Get()) display->SetValue(std::to_string(value));
}

}  // namespace Game::UI::Windows::Rooms
