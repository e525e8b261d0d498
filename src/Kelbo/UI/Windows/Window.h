// Base of every screen that opens over the station: four states, four events and one animation component on
// its own object that plays the opening and closing.
//
// The accessor State() hides the switch component class Kelbo::Switches::Common::State inside windows:
// a window that uses that class names it in full.
#pragma once

#include <vector>

#include "Kelbo/UI/Windows/StateWindow.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Engine {
class Button;
}

namespace Kelbo::UI::Windows {

namespace Animations::Common {
class IWindowAnimation;
}

class HidingAnimation;

class Window : public Engine::Component {
public:
    Engine::Event<Window*> Opening;
    Engine::Event<Window*> Opened;
    Engine::Event<Window*> Closing;
    Engine::Event<Window*> Closed;

    // Scene data. Close buttons given after creation are bound at once.
    void SetHidingController(HidingAnimation* hidingController);
    void SetCloseButtons(const std::vector<Engine::Button*>& closeButtons);

    // May be null: the window then has no fading while covered.
    HidingAnimation* HidingController() const { return _hidingController.Get(); }
    // While locked, Close does nothing.
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }
    StateWindow State() const { return _state; }

    // The creation step binds the close buttons; subclasses that override it call it too.
    void Awake() override;
    void OnDestroy() override;

    // No check of the current state: Opening, the animation (Open and Opened when it ends), then the window
    // goes on the back-key list of the scene's WindowActivity, if there is one.
    virtual void Open();
    // Nothing while locked; otherwise Closing, the animation, and Close and Closed when it ends.
    virtual void Close();
    // Initialisation slot for the screens of the game, called by whoever builds them.
    virtual void Init() {}

private:
    Animations::Common::IWindowAnimation* WindowAnimation();
    void BindCloseButtons();
    void UnbindCloseButtons();
    void OnOpenAnimated();
    void OnCloseAnimated();

    Engine::Ref<HidingAnimation> _hidingController;
    std::vector<Engine::Ref<Engine::Button>> _closeButtons;
    bool _closeButtonsBound = false;
    bool _isLocked = false;
    StateWindow _state = StateWindow::Close;
    Engine::Ref<Animations::Common::IWindowAnimation> _windowAnimation;
    bool _missingAnimationReported = false;
};

}  // namespace Kelbo::UI::Windows
