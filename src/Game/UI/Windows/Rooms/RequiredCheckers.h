// Leading the player from a requirement panel to the room that resolves it: the window with the panel closes,
// then the room is selected as if tapped, which moves the camera to it and opens its window. The camera is held
// still from the panel's tap until the old window has closed, so closing it does not send the camera back to
// the view of the first tap; the hold always ends once the next window opens, or at once when none does.
#pragma once

#include <vector>

#include "Game/Selectable/RoomSelectable.h"
#include "Game/UI/Windows/Rooms/RequiredDisplays.h"
#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::CameraControl {
class CameraMovement;
}

namespace Game::UI::Windows::Rooms {

// The common road of both checkers: hold the camera, close the window, select the room, let the camera go.
class RequirementLead : public Engine::Component {
public:
    void SetCameraMovement(Game::CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    Game::CameraControl::CameraMovement* CameraMovement() const { return _cameraMovement.Get(); }

    void OnDestroy() override;

protected:
    using Window = Kelbo::UI::Windows::Window;

    // A locked window does not close, so nothing is done then.
    void LeadFrom(Window* window);
    // Called once the window has closed; returns the selectable it selected, or null.
    virtual Game::Selectable::RoomSelectable* SelectTarget() = 0;
    // The hold lasts while this window is opening, until it has opened or starts closing.
    void AwaitOpening(Window* window);

private:
    void OnWindowClosed(Window* window);
    void Release();

    Engine::Ref<Game::CameraControl::CameraMovement> _cameraMovement;
    Engine::ScopedConnection<Window*> _closed;
    Engine::ScopedConnection<Window*> _reopened;
    std::vector<Window*> _awaitedWindows;
    std::vector<Engine::ScopedConnection<Window*>> _awaited;
};

// The room panel of the room opening window: leads to the room that must be open first.
class RequiredRoomChecker : public RequirementLead {
public:
    void SetRoomRequiredDisplay(BuildRoomRequiredDisplay* display) { _roomRequiredDisplay = display; }
    void SetRoomSelectables(const std::vector<Game::Selectable::RoomSelectable*>& selectables);
    BuildRoomRequiredDisplay* RoomRequiredDisplay() const { return _roomRequiredDisplay.Get(); }
    int TargetRoom() const { return _targetRoom; }

    void Awake() override;
    void OnDestroy() override;

protected:
    Game::Selectable::RoomSelectable* SelectTarget() override;

private:
    void OnRequireRoomSelected(Window* window, Game::Core::World::Rooms::RoomState* room);

    Engine::Ref<BuildRoomRequiredDisplay> _roomRequiredDisplay;
    std::vector<Engine::Ref<Game::Selectable::RoomSelectable>> _roomSelectables;
    int _targetRoom = -1;
    Engine::ScopedConnection<Window*, Game::Core::World::Rooms::RoomState*> _selected;
};

// The energy panels: lead to the room that produces energy.
class RequiredUnilitiesChecker : public RequirementLead {
public:
    void SetRoomWindow(Kelbo::UI::Windows::Window* window) { _roomWindow = window; }
    void SetEnergyRoomSelectable(Game::Selectable::RoomSelectable* selectable) { _energyRoomSelectable = selectable; }
    void SetUtilitiesRequiredDisplays(const std::vector<UtilitiesRequiredDisplay*>& displays);
    Game::Selectable::RoomSelectable* EnergyRoomSelectable() const { return _energyRoomSelectable.Get(); }
    std::size_t DisplayCount() const { return _utilitiesRequiredDisplays.size(); }

    void Awake() override;
    void OnDestroy() override;

protected:
    Game::Selectable::RoomSelectable* SelectTarget() override;

private:
    Engine::Ref<Kelbo::UI::Windows::Window> _roomWindow;
    Engine::Ref<Game::Selectable::RoomSelectable> _energyRoomSelectable;
    std::vector<Engine::Ref<UtilitiesRequiredDisplay>> _utilitiesRequiredDisplays;
    std::vector<Engine::ScopedConnection<Window*>> _selected;
};

}  // namespace Game::UI::Windows::Rooms
