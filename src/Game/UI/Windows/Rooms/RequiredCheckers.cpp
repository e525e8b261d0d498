/*
 * Turns a tap on a requirement panel into a move to another room, as a chain of window events
 * rather than one call. Each checker subscribes to its panels in Awake and passes the tapped
 * panel's window to LeadFrom, which blocks the camera and closes that window. When the window
 * reports that it has closed, the subclass's SelectTarget picks and selects the room, and the base
 * class waits for any window this set opening. Every path after the block has to end in Release,
 * or the camera stays blocked.
 */
#include "Game/UI/Windows/Rooms/RequiredCheckers.h"

#include "Game/CameraControl/CameraMovement.h"
#include "Game/Core/World/Rooms/RoomState.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::Rooms {

using Kelbo::UI::Windows::StateWindow;

void RequirementLead::LeadFrom(Window* window) {
    // Checked before the camera is blocked: a locked window would never report that it closed, and
    // nothing would lift the block.
    if (window == nullptr || window->IsLocked()) return;
    if (auto* camera = _cameraMovement.Get()) camera->SetBlock(true);
    // Both handlers are connected before Close, so a window that finishes closing within that call
    // is still noticed.
    _closed = window->Closed.Connect(this, &RequirementLead::OnWindowClosed);
    // Opened again before it finished closing: nothing to lead to any more.
    _reopened = window->Opening.Connect([this](Window*) {
        _closed.Reset();
        _reopened.Reset();
        Release();
    });
    window->Close();
}

void RequirementLead::OnWindowClosed(Window*) {
    _closed.Reset();
    _reopened.Reset();
    Game::Selectable::RoomSelectable* target = SelectTarget();
    if (target != nullptr) {
        // Select has already run, so a window it started is in the Opening state by now;
        // AwaitOpening ignores null and any other state.
        AwaitOpening(target->RoomWindow());
        AwaitOpening(target->RoomOpeningWindow());
    }
    // The selection opened nothing (or its window opened at once): the camera is free now.
    if (_awaited.empty()) Release();
}

void RequirementLead::AwaitOpening(Window* window) {
    if (window == nullptr || window->State() != StateWindow::Opening) return;
    // The same window can be offered twice, by SelectTarget and again by OnWindowClosed, and needs
    // only one pair of handlers.
    for (Window* w : _awaitedWindows)
        if (w == window) return;
    _awaitedWindows.push_back(window);
    // Shared by all awaited windows: the first one to open or start closing ends the hold for the
    // rest too.
    auto done = [this](Window*) {
        _awaited.clear();
        _awaitedWindows.clear();
        Release();
    };
    _awaited.push_back(window->Opened.Connect(done));
    // Closed before it had opened: the hold ends all the same.
    _awaited.push_back(window->Closing.Connect(done));
}

void RequirementLead::Release() {
    if (auto* camera = _cameraMovement.Get()) camera->SetBlock(false);
}

void RequirementLead::OnDestroy() {
    // Read before the resets below, which would erase the answer. An idle checker must not unblock
    // the camera, since something else may have blocked it.
    const bool holding = _closed.Connected() || !_awaited.empty();
    _closed.Reset();
    _reopened.Reset();
    _awaited.clear();
    _awaitedWindows.clear();
    if (holding) Release();
}

void RequiredRoomChecker::SetRoomSelectables(const std::vector<Game::Selectable::RoomSelectable*>& selectables) {
    _roomSelectables.clear();
    for (auto* s : selectables) _roomSelectables.emplace_back(s);
}

void RequiredRoomChecker::Awake() {
    if (auto* display = _roomRequiredDisplay.Get())
        _selected = display->RequireRoomSelected.Connect(this, &RequiredRoomChecker::OnRequireRoomSelected);
}

void RequiredRoomChecker::OnDestroy() {
    _selected.Reset();
    RequirementLead::OnDestroy();
}

void RequiredRoomChecker::OnRequireRoomSelected(Window* window, Game::Core::World::Rooms::RoomState* room) {
    if (room == nullptr) return;
    // Kept in a field because SelectTarget runs only later, once the window has closed.
    _targetRoom = room->Config().RequiredRoomId;
    LeadFrom(window);
}

Game::Selectable::RoomSelectable* RequiredRoomChecker::SelectTarget() {
    // The first live selectable that matches the room wins; references whose object is gone are
    // skipped.
    for (auto& ref : _roomSelectables) {
        Game::Selectable::RoomSelectable* selectable = ref.Get();
        if (selectable == nullptr || !selectable->CheckRoom(_targetRoom)) continue;
        selectable->Select();
        return selectable;
    }
    Engine::Log::Warning("RequiredRoomChecker '", gameObject().Name(), "': no selectable for room ", _targetRoom);
    return nullptr;
}

void RequiredUnilitiesChecker::SetUtilitiesRequiredDisplays(const std::vector<UtilitiesRequiredDisplay*>& displays) {
    _utilitiesRequiredDisplays.clear();
    for (auto* d : displays) _utilitiesRequiredDisplays.emplace_back(d);
}

void RequiredUnilitiesChecker::Awake() {
    _selected.clear();
    for (auto& ref : _utilitiesRequiredDisplays)
        if (auto* display = ref.Get())
            _selected.push_back(display->RequireEnergySelected.Connect([this](Window* window) { LeadFrom(window); }));
}

void RequiredUnilitiesChecker::OnDestroy() {
    _selected.clear();
    RequirementLead::OnDestroy();
}

Game::Selectable::RoomSelectable* RequiredUnilitiesChecker::SelectTarget() {
    Game::Selectable::RoomSelectable* selectable = _energyRoomSelectable.Get();
    if (selectable == nullptr) {
        Engine::Log::Warning("RequiredUnilitiesChecker '", gameObject().Name(), "': no energy room to lead to");
        return nullptr;
    }
    selectable->Select();
    // This window is set on the checker itself, so it is awaited in addition to those the
    // selectable names.
    AwaitOpening(_roomWindow.Get());
    return selectable;
}

}  // namespace Game::UI::Windows::Rooms
