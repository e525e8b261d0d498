// The sign-in button: a press blocks the screen and signs in; the button shows while not signed in.
#pragma once

#include "Kelbo/Switches/Common/ButtonSwitch.h"
#include "Kelbo/UI/Windows/Block/BlockWindow.h"
#include "OnlineServices/GameServices.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::OnlineServices::UI {

class GameServicesConnect : public Engine::Component {
public:
    // Both may be missing: the logic then runs without its looks.
    explicit GameServicesConnect(Kelbo::UI::Windows::Block::BlockWindow* blockWindow = nullptr,
                                 Kelbo::Switches::Common::ButtonSwitch* connectButton = nullptr)
        : _blockWindow(blockWindow), _connectButton(connectButton) {}

    // What the button's click does: open the block window, then the interactive sign-in.
    void Click();

    // The button's switch: on while the player is not signed in (followed while enabled).
    bool IsConnectShown() const { return _isConnectShown; }
    // A press is waiting for the sign-in's answer. The block window may have closed itself before it comes.
    bool IsBlocking() const { return _isBlocking; }

    // Takes the game services and binds the button's click.
    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInitialized();
    void Refresh();

    Engine::Ref<Kelbo::UI::Windows::Block::BlockWindow> _blockWindow;
    Engine::Ref<Kelbo::Switches::Common::ButtonSwitch> _connectButton;
    Engine::Ref<GameServices> _services;
    Engine::Ref<Engine::Button> _button;  // the one whose clicks are bound
    bool _isConnectShown = false;
    bool _isBlocking = false;
};

}  // namespace Kelbo::OnlineServices::UI
