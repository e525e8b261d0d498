// Fades one window while a tracked window is shown over it: hidden at the tracked window's Opening, shown
// again at its Closing.
#pragma once

#include "Kelbo/UI/Windows/Window.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Windows {

class WindowHidingTracking : public Engine::Component {
public:
    // The current window needs a hiding controller; without one nothing fades.
    WindowHidingTracking(Window* currentWindow, Window* trackingWindow)
        : _currentWindow(currentWindow), _trackingWindow(trackingWindow) {}

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnTrackingOpening(Window* window);
    void OnTrackingClosing(Window* window);

    Engine::Ref<Window> _currentWindow;
    Engine::Ref<Window> _trackingWindow;
};

}  // namespace Kelbo::UI::Windows
