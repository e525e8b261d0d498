// Sign-in button: on demand interactive sign-in, state refreshed after every attempt.
#include "OnlineServices/UI/GameServicesConnect.h"

namespace Kelbo::OnlineServices::UI {

void GameServicesConnect::Awake() { _services = GameServices::Instance(); }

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
    services->Connect();
}

void GameServicesConnect::OnInitialized() {
    Refresh();
    _isBlocking = false;
}

void GameServicesConnect::Refresh() {
    const GameServices* services = _services.Get();
    _isConnectShown = !(services && services->IsAuthenticated());
}

}  // namespace Kelbo::OnlineServices::UI
