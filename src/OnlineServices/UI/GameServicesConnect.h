// The sign-in button's logic: a press blocks the screen and signs in; the button shows while not signed in.
#pragma once

#include "OnlineServices/GameServices.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::OnlineServices::UI {

// The button switch and the block window are not wired here yet: the two states they would show are kept and
// read through IsConnectShown and IsBlocking.
class GameServicesConnect : public Engine::Component {
public:
    // What the button's click does: block the screen, then the interactive sign-in.
    void Click();

    // The button's switch: on while the player is not signed in (followed while enabled).
    bool IsConnectShown() const { return _isConnectShown; }
    // The block window: shown from a click until the sign-in attempt answers.
    bool IsBlocking() const { return _isBlocking; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialized();
    void Refresh();

    Engine::Ref<GameServices> _services;
    bool _isConnectShown = false;
    bool _isBlocking = false;
};

}  // namespace Kelbo::OnlineServices::UI
