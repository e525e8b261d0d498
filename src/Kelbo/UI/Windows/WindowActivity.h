// The scene's list of open windows, in order of opening: the back key closes the last one.
#pragma once

#include <vector>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Windows {

class Window;

class WindowActivity : public Kelbo::Common::SingletonBehaviour<WindowActivity> {
public:
    // Appends the window (a window opened twice stands twice) until its Closing.
    void Add(Window* window);

    // The back key works only while this is on; nothing in the game turns it on but the scene.
    bool IsActive() const { return _isActive; }
    void SetIsActive(bool isActive) { _isActive = isActive; }
    bool HasActiveWindow() const { return _hasActiveWindow; }
    void SetHasActiveWindow(bool hasActiveWindow) { _hasActiveWindow = hasActiveWindow; }

    // Oldest first; entries of destroyed windows read as null.
    const std::vector<Engine::Ref<Window>>& Windows() const { return _windows; }

    void Update() override;

protected:
    void OnDestroy() override;

private:
    void OnWindowClosing(Window* window);

    std::vector<Engine::Ref<Window>> _windows;
    bool _isActive = false;
    bool _hasActiveWindow = false;
};

}  // namespace Kelbo::UI::Windows
