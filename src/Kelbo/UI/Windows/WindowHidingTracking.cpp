// Covered-window tracking.
#include "Kelbo/UI/Windows/WindowHidingTracking.h"

#include "Kelbo/UI/Windows/HidingAnimation.h"
#include "Kelbo/UI/Windows/Window.h"

namespace Kelbo::UI::Windows {

// Listens for the tracked window's Opening while enabled; each Opening hides the current window
// and adds a listener for the Closing that shows it again.
void WindowHidingTracking::OnEnable() {
    if (Window* tracking = _trackingWindow.Get()) tracking->Opening.Add(this, &WindowHidingTracking::OnTrackingOpening);
}

// Only Opening is dropped here. A Closing already awaited stays connected, so a window hidden
// earlier is still shown again if the tracker is disabled meanwhile.
void WindowHidingTracking::OnDisable() {
    if (Window* tracking = _trackingWindow.Get())
        tracking->Opening.Remove(this, &WindowHidingTracking::OnTrackingOpening);
}

void WindowHidingTracking::OnDestroy() {
    // A Closing still awaited must not reach a destroyed tracker.
    if (Window* tracking = _trackingWindow.Get())
        tracking->Closing.Remove(this, &WindowHidingTracking::OnTrackingClosing);
}

void WindowHidingTracking::OnTrackingOpening(Window* window) {
    if (Window* current = _currentWindow.Get())
        if (HidingAnimation* hiding = current->HidingController()) hiding->Hide();
    window->Closing.Add(this, &WindowHidingTracking::OnTrackingClosing);
}

void WindowHidingTracking::OnTrackingClosing(Window* window) {
    // The listener serves one opening; left in place, it would add up with the one the next
    // Opening connects.
    window->Closing.Remove(this, &WindowHidingTracking::OnTrackingClosing);
    if (Window* current = _currentWindow.Get())
        if (HidingAnimation* hiding = current->HidingController()) hiding->Show();
}

}  // namespace Kelbo::UI::Windows
