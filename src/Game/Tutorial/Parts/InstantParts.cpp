/*
 * Holds the single action of each instant step. StartTutorial in the base class calls Act and then
 * finishes the step, so an Act whose reference is empty does nothing and the sequence still moves
 * on.
 */
#include "Game/Tutorial/Parts/InstantParts.h"

#include "engine/UI/Button.h"
#include "engine/UI/Toggle.h"

namespace Game::Tutorial::Parts {

void BlockPanelPart::Act() {
    if (Engine::GameObject* panel = _panel.Get()) panel->SetActive(_isActive);
}

void CameraRememberPart::Act() {
    if (auto* movement = _cameraMovement.Get()) movement->RerememberPosition();
}

void CloseWindowPart::Act() {
    // A window locked by LockedWindowPart has to be unlocked by another such step before this one
    // can close it.
    if (auto* window = _window.Get()) window->Close();
}

void LockedRoomContentPart::Act() {
    Engine::GameObject* list = _scrollRoomContent.Get();
    if (!list) return;
    // Sets the inverse of the flag. Rows that are inactive now are not reached and keep their
    // state.
    for (Engine::Toggle* toggle : list->GetComponentsInChildren<Engine::Toggle>()) toggle->SetInteractable(!_isLocked);
}

void LockedWindowPart::Act() {
    if (auto* window = _window.Get()) window->SetIsLocked(_isLocked);
}

void ScrollRectActivePart::Act() {
    if (auto* scroll = _scrollRect.Get()) scroll->SetVertical(_isActive);
}

void SelectRoomPart::Act() {
    // Calls Select directly, so the tap's distance and time limits and the camera ray play no
    // part.
    if (auto* selectable = _selectable.Get()) selectable->Select();
}

void SetActiveButtonsPart::Act() {
    Engine::GameObject* parent = _parent.Get();
    if (!parent) return;
    // The true argument takes in inactive buttons, so those shown later already have the right
    // state.
    for (Engine::Button* button : parent->GetComponentsInChildren<Engine::Button>(true))
        button->SetInteractable(_isActive);
}

void SetActiveObjectPart::Act() {
    if (Engine::GameObject* target = _targetObject.Get()) target->SetActive(_isActive);
}

void SwitchGroupPart::Act() {
    for (const SwitchActiveData& entry : _switches)
        if (auto* s = entry.Switch.Get()) s->SetState(entry.IsOn);
}

}  // namespace Game::Tutorial::Parts

namespace Game::Tutorial::Parts::DeptPoint {

void SelectDeptPointArea::Act() {
    if (auto* selectable = _selectable.Get()) selectable->Select();
}

}  // namespace Game::Tutorial::Parts::DeptPoint
