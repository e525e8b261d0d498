/*
 * Samples the current input on each check and raises at most one event per call, Began or Ended,
 * with the pointer's screen position. Both checks first drop a pointer that is over the interface.
 */
#include "Game/Selectable/TapOnFieldAction.h"

#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"

namespace Game::Selectable {

using Engine::Input;

void TapOnFieldAction::Awake() {
    _eventSystem = Engine::EventSystem::Current();
}

// The interface may come up after the field: look again while none was found.
Engine::EventSystem* TapOnFieldAction::EventSystem() {
    if (_eventSystem == nullptr) _eventSystem = Engine::EventSystem::Current();
    return _eventSystem;
}

void TapOnFieldAction::CheckMobile() {
    // The count is tested on every call, so a finger lifted while a second one is down raises no
    // Ended.
    if (Input::TouchCount() != 1) return;
    const Engine::Touch touch = Input::GetTouch(0);
    // A press on the field that is released over a widget raises Began without an Ended.
    if (Engine::EventSystem* events = EventSystem(); events && events->IsPointerOverGameObject(touch.fingerId)) return;
    if (touch.phase == Engine::TouchPhase::Began)
        Began.Raise(touch.position);
    else if (touch.phase == Engine::TouchPhase::Ended)
        Ended.Raise(touch.position);
}

void TapOnFieldAction::CheckPC() {
    if (Engine::EventSystem* events = EventSystem(); events && events->IsPointerOverGameObject(Input::MouseId)) return;
    if (Input::MouseButtonDown())
        Began.Raise(Input::MousePosition());
    else if (Input::MouseButtonUp())
        Ended.Raise(Input::MousePosition());
}

}  // namespace Game::Selectable
