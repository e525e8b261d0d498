// Opening the departure points window on a point and switching between points.
#include "Game/UI/Windows/DeptPoints/DeptPointsWindow.h"

#include "Game/Core/World/Departure/Data/DeptPointConfigLoader.h"
#include "engine/System/Log.h"

namespace Game::UI::Windows::DeptPoints {

void DeptPointsWindow::Init() {
    if (auto* world = Game::Core::World::WorldState::Instance())
        Init(*world);
    else
        Engine::Log::Warning("the departure points window: no game state to show");
}

void DeptPointsWindow::Init(Game::Core::World::WorldState& world) {
    // A repeated call would otherwise forget the active point and name every tab again.
    if (_deptPoints) return;
    SetDeptPoints(world.Business().DeptPoints());
}

void DeptPointsWindow::SetDeptPoints(Game::Core::World::Departure::DeptPointStateCollection& deptPoints) {
    _deptPoints = &deptPoints;
    // With no active point, the next Open on an enabled window shows the page even if its tab was
    // already on.
    _activeDeptPoint = nullptr;
    // A point without a tab is logged and the loop goes on, so the remaining tabs still get their
    // names.
    for (DeptPointState& point : *_deptPoints) {
        auto* group = _deptPointTabItemGroup.Get();
        if (!group || !group->SetDeptPoint(point))
            Engine::Log::Error("the departure points window has no tab for departure point ", point.Id());
    }
    if (auto* metricts = _deptPointsMetricts.Get()) metricts->Init(*_deptPoints);
}

void DeptPointsWindow::Open() {
    if (!_deptPoints) {
        Engine::Log::Error("the departure points window was opened before it was initialised");
        return;
    }
    const int first = Game::Core::World::Departure::Data::DeptPointConfigLoader::FirstPointId;
    if (DeptPointState* point = _deptPoints->GetItem(first))
        Open(*point);
    else
        Engine::Log::Error("the departure points window: there is no departure point ", first);
}

void DeptPointsWindow::Open(DeptPointState& point) {
    if (!_deptPoints) {
        Engine::Log::Error("the departure points window was opened before it was initialised");
        return;
    }
    auto* group = _deptPointTabItemGroup.Get();
    // The tab is made active before the window opens, because OnEnable takes the point to show
    // from the group's active tab.
    if (!group || !group->SetActiveTabId(point.Id())) {
        Engine::Log::Error("the departure points window has no tab for departure point ", point.Id());
        return;
    }
    // A window already enabled gets no new OnEnable, so the page is changed here. If the tab
    // switch has already come back through Selected, _activeDeptPoint equals the point and the
    // page is not shown twice.
    if (IsActiveAndEnabled()) {
        // The tab group shows a picked tab itself; this covers the tab that was on already.
        if (_activeDeptPoint != &point) ShowDeptPoint(point.Id());
        return;
    }
    Window::Open();
}

void DeptPointsWindow::OnEnable() {
    auto* group = _deptPointTabItemGroup.Get();
    if (!_deptPoints || !group) return;
    ShowDeptPoint(group->GetActiveTabId());
    _tabSelected = group->Selected.Connect(this, &DeptPointsWindow::ShowDeptPoint);
}

// _activeDeptPoint is kept, so GetActiveDeptPoint still gives the last point shown while the
// window is disabled.
void DeptPointsWindow::OnDisable() {
    _tabSelected.Reset();
}

// An id with no point leaves the page and the active point as they were and raises nothing.
void DeptPointsWindow::ShowDeptPoint(int id) {
    DeptPointState* point = _deptPoints ? _deptPoints->GetItem(id) : nullptr;
    if (!point) {
        Engine::Log::Error("the departure points window: there is no departure point ", id);
        return;
    }
    if (auto* display = _deptPointDisplay.Get()) display->SetDeptPoint(*point);
    // Set before the event is raised, so a listener that asks for GetActiveDeptPoint gets the new
    // point.
    _activeDeptPoint = point;
    _selected.Raise(point);
}

}  // namespace Game::UI::Windows::DeptPoints
