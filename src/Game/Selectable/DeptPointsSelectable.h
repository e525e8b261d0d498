// While the departure points window is up, picking a point's tab turns the camera to that point; the view
// from before the window comes back when it closes.
#pragma once

#include <vector>

#include "Game/Selectable/DeptPointSelectable.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Game::Selectable {

class DeptPointsSelectable : public Engine::Component {
public:
    using Window = Kelbo::UI::Windows::Window;
    using DeptPointState = Game::Core::World::Departure::DeptPointState;

    void OnEnable() override;
    void OnDisable() override;

    // Scene data. The window must also be an IDeptPointsScreen.
    void SetDeptPointsWindow(Window* window);
    void SetCameraMovement(CameraControl::CameraMovement* movement) { _cameraMovement = movement; }
    void SetSelectables(const std::vector<DeptPointSelectable*>& selectables) { _selectables = selectables; }
    const std::vector<DeptPointSelectable*>& Selectables() const { return _selectables; }

private:
    void Listen(bool on);
    void OnOpening(Window* window);
    void OnClosing(Window* window);
    void OnSelected(DeptPointState* point);

    Engine::Ref<Window> _deptPointsWindow;
    CameraControl::CameraMovement* _cameraMovement = nullptr;
    std::vector<DeptPointSelectable*> _selectables;
    bool _listening = false;
    bool _followsTabs = false;
};

}  // namespace Game::Selectable
