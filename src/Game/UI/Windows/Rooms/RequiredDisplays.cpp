// Requirement panels: each follows its condition only while active.
#include "Game/UI/Windows/Rooms/RequiredDisplays.h"

#include <string>

#include "Kelbo/Localization/Localization.h"

namespace Game::UI::Windows::Rooms {

void RoomRequiredPanel::Init(Game::Conditions::OpenRoomCondition* condition) {
    _openRoomCondition = condition;
    if (auto* button = _selectButton.Get()) _click = button->onClick.Connect([this] { Selected.Raise(); });
}

void RoomRequiredPanel::SetActive(bool isActive) {
    // Dropped before the early return, so passing false simply ends the following; the object's
    // own active state is left as it is.
    _correctChanged.Reset();
    if (!isActive || !_openRoomCondition) return;
    _correctChanged = _openRoomCondition->CorrectChanged().Connect(this, &RoomRequiredPanel::Apply);
    // The event tells only of changes, so the present state has to be applied once by hand.
    Apply(_openRoomCondition->IsCorrect());
    // A met requirement has just hidden the panel, so the room's name is not looked up.
    if (_openRoomCondition->IsCorrect()) return;
    auto* display = _requiredDisplay.Get();
    Game::Core::World::Rooms::RoomState* required = _openRoomCondition->RoomState();
    if (!display || !required) return;
    const std::string& key = required->Config().Name;
    auto* localization = Kelbo::Localization::Localization::Instance();
    // Without a localization instance the raw key is shown instead of a translated name.
    display->SetValue(localization ? localization->GetValue(key) : key);
}

void RoomRequiredPanel::Apply(bool isCorrect) {
    // Inverted on purpose: the panel names what is missing, so a met condition hides it.
    gameObject().SetActive(!isCorrect);
}

void RoomRequiredPanel::OnDestroy() {
    _correctChanged.Reset();
    _click.Reset();
}

void UtilityServiceRequiredPanel::Init(Game::Conditions::ResourceCostsCondition* condition) {
    _resourceCostsCondition = condition;
    if (auto* button = _selectButton.Get()) _click = button->onClick.Connect([this] { Selected.Raise(); });
}

void UtilityServiceRequiredPanel::SetActive(bool isActive) {
    _correctChanged.Reset();
    _valueChanged.Reset();
    if (!isActive || !_resourceCostsCondition) return;
    _correctChanged =
        _resourceCostsCondition->CorrectChanged().Connect(this, &UtilityServiceRequiredPanel::OnCorrectChanged);
    _valueChanged = _resourceCostsCondition->ValueChanged().Connect(this, &UtilityServiceRequiredPanel::OnValueChanged);
    // Goes through the handler so that visibility and number are set together, the number only
    // when the requirement is unmet.
    OnCorrectChanged(_resourceCostsCondition->IsCorrect());
}

void UtilityServiceRequiredPanel::OnCorrectChanged(bool isCorrect) {
    gameObject().SetActive(!isCorrect);
    // Writes the number afresh whenever the panel comes into view, so it does not depend on a
    // value event arriving afterwards.
    if (!isCorrect) OnValueChanged(_resourceCostsCondition->Value());
}

void UtilityServiceRequiredPanel::OnValueChanged(int value) {
    if (auto* display = _requiredDisplay.Get()) display->SetValue(std::to_string(value));
}

void UtilityServiceRequiredPanel::OnDestroy() {
    _correctChanged.Reset();
    _valueChanged.Reset();
    _click.Reset();
}

void PrestigeRequiredPanel::SetActive(bool isActive) {
    _correctChanged.Reset();
    if (!isActive || !_prestigeCondition) return;
    _correctChanged = _prestigeCondition->CorrectChanged().Connect(this, &PrestigeRequiredPanel::Apply);
    Apply(_prestigeCondition->IsCorrect());
    // Read once per activation, so a target changed later appears only after the next
    // SetActive(true). SetRoom keeps to this by setting the target first.
    if (auto* display = _requiredDisplay.Get()) display->SetValue(std::to_string(_prestigeCondition->Target()));
}

void PrestigeRequiredPanel::Apply(bool isCorrect) {
    gameObject().SetActive(!isCorrect);
}

void UtilitiesRequiredDisplay::Init(Game::Conditions::ResourceCostsCondition* energy) {
    if (auto* panel = _energyRequiredPanel.Get()) {
        panel->Init(energy);
        // The panel's event carries no arguments; the window is added here and read at the moment
        // of the tap, so SetCurrentWindow may be called after Init.
        _energySelected = panel->Selected.Connect([this] { RequireEnergySelected.Raise(_currentWindow.Get()); });
    }
}

void UtilitiesRequiredDisplay::SetActive(bool isActive) {
    if (auto* panel = _energyRequiredPanel.Get()) panel->SetActive(isActive);
}

void BuildRoomRequiredDisplay::Init(Game::Conditions::ResourceCostsCondition* energy,
                                    Game::Conditions::OpenRoomCondition* room,
                                    Kelbo::Purchased::TargetIntValueCondition* prestige) {
    _openRoomCondition = room;
    _prestigeCondition = prestige;
    // Each panel is optional: a missing one is skipped and the others still work.
    if (auto* panel = _roomRequiredPanel.Get()) {
        panel->Init(room);
        // The room is read when the tap comes, so this one subscription serves every room given to
        // SetRoom later.
        _roomSelected =
            panel->Selected.Connect([this] { RequireRoomSelected.Raise(_currentWindow.Get(), _roomState); });
    }
    if (auto* panel = _prestigeRequiredPanel.Get()) panel->Init(prestige);
    UtilitiesRequiredDisplay::Init(energy);
}

void BuildRoomRequiredDisplay::SetRoom(Game::Core::World::Rooms::RoomState& room) {
    _roomState = &room;
    // Both conditions are aimed at the new room before the panels are activated, because
    // activation is when the panels read the state, the room's name and the prestige target.
    if (_openRoomCondition) _openRoomCondition->Set(room.Config().RequiredRoomId);
    if (_prestigeCondition) _prestigeCondition->SetTarget(room.Config().RequiredPrestige);
    SetActive(true);
}

void BuildRoomRequiredDisplay::SetActive(bool isActive) {
    if (auto* panel = _roomRequiredPanel.Get()) panel->SetActive(isActive);
    if (auto* panel = _prestigeRequiredPanel.Get()) panel->SetActive(isActive);
    // The qualified name calls the base version, which handles the energy panel; an unqualified
    // call would come back to this override and recurse without end.
    UtilitiesRequiredDisplay::SetActive(isActive);
}

void BuildRoomRequiredDisplay::OnDisable() {
    // The panels stop listening before the condition is cleared, so a change raised by Clear
    // cannot show or hide the room panel.
    SetActive(false);
    if (_openRoomCondition) _openRoomCondition->Clear();
}

void BuildRoomRequiredDisplay::OnDestroy() {
    _roomSelected.Reset();
    // The base holds the energy panel's subscription and releases it in its own OnDestroy.
    UtilitiesRequiredDisplay::OnDestroy();
}

}  // namespace Game::UI::Windows::Rooms
