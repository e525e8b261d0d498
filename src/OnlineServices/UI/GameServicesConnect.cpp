// Sign-in button: on demand interactive sign-in behind the block window, state refreshed after every attempt.
#include "OnlineServices/UI/GameServicesConnect.h"

namespace Kelbo::OnlineServices::UI {

using Kelbo::UI::Windows::StateWindow;
using Kelbo::UI::Windows::Block::BlockWindow;

void GameServicesConnect::Awake() {
    _services = GameServices::Instance();
    if (auto* connectButton = _connectButton.Get()) _button = connectButton->Button();
    if (Engine::Button* button = _button.Get()) button->onClick.Add(this, &GameServicesConnect::Click);
}

void GameServicesConnect::OnDestroy() {
    if (Engine::Button* button = _button.Get()) button->onClick.Remove(this, &GameServicesConnect::Click);
    _button = nullptr;
}

void GameServicesConnect::OnEnable() {
    if (GameServices* services = _services.Get()) services->Initialized.Add(this, &GameServicesConnect::OnInitialized);
    Refresh();
}

void GameServicesConnect::OnDisable() {
    if (GameServices* services = _services.Get())
        services->Initialized.Remove(this, &GameServicesConnect::OnInitialized);
}

void GameServicesConnect::Click() {
    GameServices* services = _services.Get();
    if (!services) return;  // no game services in this scene: nothing to sign in to
    _isBlocking = true;
    // Opened before asking: a platform that answers at once closes it again within this call.
    if (BlockWindow* blockWindow = _blockWindow.Get()) blockWindow->Open();
    services->Connect();
}

void GameServicesConnect::OnInitialized() {
    Refresh();
    _isBlocking = false;
    // A window already closed (by its own wait, or never opened for a silent sign-in) is left as it is.
    BlockWindow* blockWindow = _blockWindow.Get();
    if (blockWindow && (blockWindow->State() == StateWindow::Opening || blockWindow->State() == StateWindow::Open))
        blockWindow->Close();
}

void GameServicesConnect::Refresh() {
    const GameServices* services = _services.Get();
    _isConnectShown = !(services && services->IsAuthenticated());
    if (auto* connectButton = _connectButton.Get()) connectButton->SetState(_isConnectShown);
}

}  // namespace Kelbo::OnlineServices::UI
