// Game-services sign-in of the preload scene: silent at creation, interactive on demand; owns the cloud copy.
#pragma once

#include <memory>
#include <thread>

#include "Kelbo/Common/SingletonBehaviour.h"
#include "Saving/ICloudSaveLoad.h"
#include "engine/Core/Event.h"
#include "engine/Services/IGameServices.h"

namespace Kelbo::OnlineServices {

class GameServices : public Common::SingletonBehaviour<GameServices> {
public:
    // Makes the cloud copy (a CloudSave), inactive until a sign-in succeeds.
    GameServices();
    ~GameServices() override;

    // After every sign-in attempt, successful or not.
    Engine::Event<> Initialized;

    // A sign-in attempt has finished.
    bool IsInitialized() const { return _isInitialized; }
    // The last attempt signed the player in.
    bool IsAuthenticated() const { return _isAuthenticated; }
    Saving::ICloudSaveLoad* CloudSaveLoad() const { return _cloudSaveLoad.get(); }

    // The sign-in the player asks for.
    void Connect();
    // The answer to a sign-in; platform answers reach it on the main thread, once each.
    void ProcessAuthentication(Engine::SignInStatus status);

protected:
    void OnAwake() override;

private:
    Engine::IGameServices::SignInCallback Answer();

    bool _isInitialized = false;
    bool _isAuthenticated = false;
    std::unique_ptr<Saving::ICloudSaveLoad> _cloudSaveLoad;
    std::thread::id _mainThread;
    std::shared_ptr<bool> _life;
};

}  // namespace Kelbo::OnlineServices
