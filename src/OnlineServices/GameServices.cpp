// Sign-in state and the cloud copy's switch, driven by the platform's sign-in answers.
#include "OnlineServices/GameServices.h"

#include "OnlineServices/CloudSave.h"
#include "OnlineServices/MainThreadCallback.h"
#include "engine/Services/Services.h"

namespace Kelbo::OnlineServices {

GameServices::GameServices()
    : _cloudSaveLoad(std::make_unique<CloudSave>()),
      _mainThread(std::this_thread::get_id()),
      _life(std::make_shared<bool>(true)) {}

GameServices::~GameServices() = default;

void GameServices::OnAwake() { Engine::Services::GameServices().SignInSilently(Answer()); }

void GameServices::Connect() { Engine::Services::GameServices().SignInInteractively(Answer()); }

Engine::IGameServices::SignInCallback GameServices::Answer() {
    return MainThreadCallback::Once<Engine::SignInStatus>(_mainThread, _life, [this](Engine::SignInStatus status) {
        // Destroyed but not yet freed: nobody is left to tell.
        if (IsAlive()) ProcessAuthentication(status);
    });
}

void GameServices::ProcessAuthentication(Engine::SignInStatus status) {
    _isAuthenticated = status == Engine::SignInStatus::Success;
    _isInitialized = true;
    _cloudSaveLoad->SetState(_isAuthenticated);
    Initialized.Raise();
}

}  // namespace Kelbo::OnlineServices
