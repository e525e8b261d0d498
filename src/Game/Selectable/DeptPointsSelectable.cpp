/*
 * Subscribes to the departure points window and turns its events into camera moves. Listen adds
 * and removes the Opening and Closing handlers, recorded in _listening, while _followsTabs records
 * the Selected handler that lives only between those two events. Enabling, disabling and replacing
 * the window all go through Listen, which keeps the flags in step with the subscriptions.
 */
#include "Game/Selectable/DeptPointsSelectable.h"

#include "Game/CameraControl/CameraMovement.h"

namespace Game::Selectable {

void DeptPointsSelectable::SetDeptPointsWindow(Window* window) {
    // Has to run before the reference changes, or the handlers would stay on the old window. A
    // disabled component subscribes later, in OnEnable.
    Listen(false);
    _deptPointsWindow = window;
    if (IsAttached() && IsActiveAndEnabled()) Listen(true);
}

void DeptPointsSelectable::OnEnable() {
    Listen(true);
}
void DeptPointsSelectable::OnDisable() {
    Listen(false);
}

void DeptPointsSelectable::Listen(bool on) {
    Window* window = _deptPointsWindow.Get();
    // If the window is gone there is nothing to unsubscribe from, but the flags are still cleared
    // so that a later Listen(true) can subscribe to a new window.
    if (on == _listening || window == nullptr) {
        if (!on) _listening = _followsTabs = false;
        return;
    }
    auto* screen = dynamic_cast<IDeptPointsScreen*>(window);
    if (on) {
        window->Opening.Add(this, &DeptPointsSelectable::OnOpening);
        window->Closing.Add(this, &DeptPointsSelectable::OnClosing);
        // Opened already (the component came on late): follow the tabs at once.
        if (window->State() != Kelbo::UI::Windows::StateWindow::Close &&
            window->State() != Kelbo::UI::Windows::StateWindow::Closing)
            OnOpening(window);
    } else {
        window->Opening.Remove(this, &DeptPointsSelectable::OnOpening);
        window->Closing.Remove(this, &DeptPointsSelectable::OnClosing);
        if (_followsTabs && screen) screen->Selected().Remove(this, &DeptPointsSelectable::OnSelected);
        _followsTabs = false;
    }
    _listening = on;
}

// The tabs are followed from the opening to the closing only, so a pick never moves the camera after it was
// sent back.
void DeptPointsSelectable::OnOpening(Window* window) {
    if (_cameraMovement) _cameraMovement->RememberCurrentPosition();
    auto* screen = dynamic_cast<IDeptPointsScreen*>(window);
    // The flag prevents a second subscription if Opening is raised after a late start already
    // followed the tabs.
    if (screen && !_followsTabs) {
        screen->Selected().Add(this, &DeptPointsSelectable::OnSelected);
        _followsTabs = true;
    }
}

void DeptPointsSelectable::OnClosing(Window* window) {
    auto* screen = dynamic_cast<IDeptPointsScreen*>(window);
    if (screen && _followsTabs) screen->Selected().Remove(this, &DeptPointsSelectable::OnSelected);
    _followsTabs = false;
    if (_cameraMovement) _cameraMovement->ReturnToRememberedPosition();
}

// MoveTo does not remember the view, so after several tabs closing still returns to the one from
// before the window.
void DeptPointsSelectable::OnSelected(DeptPointState* point) {
    for (DeptPointSelectable* selectable : _selectables) {
        if (selectable && selectable->CheckPoint(point)) {
            selectable->MoveTo();
            return;
        }
    }
}

}  // namespace Game::Selectable
