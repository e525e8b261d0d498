// A tapped departure area: while its connected room is closed it opens the departure points window on its point
// (the camera stays); once the room is open it shows that room in the room window as a room tap does.
// OnlyDeptPointSelectable always opens the departure points window.
#pragma once

#include <vector>

#include "Game/Selectable/RoomWindowSelectable.h"

namespace Game::GameWorld::Departure {
class DeptPoint;
}

namespace Game::Selectable {

class DeptPointSelectable : public RoomWindowSelectable {
public:
    using DeptPointState = Game::Core::World::Departure::DeptPointState;

    explicit DeptPointSelectable(const std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>& members = {})
        : RoomWindowSelectable(members) {}

    void Select() override;
    bool CheckPoint(const DeptPointState* point) const;
    // The camera to the first place's view, without remembering.
    void MoveTo();

    // Scene data. The window must also be an IDeptPointsScreen.
    void SetDeptPoint(Game::GameWorld::Departure::DeptPoint* point) { _deptPoint = point; }
    void SetDeptPointsWindow(Window* window) { _deptPointsWindow = window; }
    Game::GameWorld::Departure::DeptPoint* DeptPoint() const { return _deptPoint; }

private:
    Game::GameWorld::Departure::DeptPoint* _deptPoint = nullptr;
    Engine::Ref<Window> _deptPointsWindow;
};

class OnlyDeptPointSelectable : public Kelbo::Common::Selectable::SelectableGroup {
public:
    using Window = Kelbo::UI::Windows::Window;

    explicit OnlyDeptPointSelectable(const std::vector<Kelbo::Common::Selectable::SelectableBehaviour*>& members = {})
        : SelectableGroup(members) {}

    void Select() override;

    // Scene data. The window must also be an IDeptPointsScreen.
    void SetDeptPoint(Game::GameWorld::Departure::DeptPoint* point) { _deptPoint = point; }
    void SetDeptPointsWindow(Window* window) { _deptPointsWindow = window; }
    Game::GameWorld::Departure::DeptPoint* DeptPoint() const { return _deptPoint; }

private:
    Game::GameWorld::Departure::DeptPoint* _deptPoint = nullptr;
    Engine::Ref<Window> _deptPointsWindow;
};

// Opens the departure points window on the point, when the window is closed and the point bound.
bool OpenDeptPointsWindow(Kelbo::UI::Windows::Window* window, Game::GameWorld::Departure::DeptPoint* point);

}  // namespace Game::Selectable
