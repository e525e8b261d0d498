// A flow on screen.
#include "Game/UI/Windows/Rooms/FlowDisplay.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Game::UI::Windows::Rooms {

FlowDisplay& FlowDisplay::Set(Game::Core::World::Rooms::Service::ServiceFlow* flow) {
    // The old subscription goes first, because OnEnable connects nothing for a null flow and the
    // previous flow would otherwise keep writing to the text.
    _valueChanged.Reset();
    _flow = flow;
    gameObject().SetActive(IsExist());
    // Covers a display that was already active, where activating the object again is no change
    // that would bind the new flow.
    if (IsActiveAndEnabled()) OnEnable();
    return *this;
}

void FlowDisplay::OnEnable() {
    if (!_flow) return;
    OnValueChanged(_flow->Value());
    _valueChanged = _flow->ValueChanged().Connect(this, &FlowDisplay::OnValueChanged);
}

void FlowDisplay::OnDisable() {
    _valueChanged.Reset();
}

void FlowDisplay::OnValueChanged(double value) {
    if (auto* display = _flowDisplay.Get())
        display->SetValue(Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(value, 3));
}

}  // namespace Game::UI::Windows::Rooms
