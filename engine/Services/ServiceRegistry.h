// A runtime's phone services: one implementation of each. Until one is set, each accessor hands out an
// in-memory fake, so nothing touches the disk or the network by accident. Engine::Services is the shorthand
// over the current runtime's registry. Main thread only.
#pragma once

#include <memory>

#include "engine/Core/RuntimeSystem.h"
#include "engine/Services/IAdsMediation.h"
#include "engine/Services/IAnalytics.h"
#include "engine/Services/IGameServices.h"
#include "engine/Services/ILocalNotifications.h"
#include "engine/Services/IStore.h"

namespace Engine {

class ServiceRegistry : public RuntimeSystem {
public:
    IGameServices& GameServices();
    IStore& Store();
    IAdsMediation& Ads();
    ILocalNotifications& Notifications();
    IAnalytics& Analytics();

    // Null goes back to a fresh fake.
    void SetGameServices(std::shared_ptr<IGameServices> service) { gameServices_ = std::move(service); }
    void SetStore(std::shared_ptr<IStore> service) { store_ = std::move(service); }
    void SetAds(std::shared_ptr<IAdsMediation> service) { ads_ = std::move(service); }
    void SetNotifications(std::shared_ptr<ILocalNotifications> service) { notifications_ = std::move(service); }
    void SetAnalytics(std::shared_ptr<IAnalytics> service) { analytics_ = std::move(service); }

    // Every service back to a fresh fake.
    void Reset();

private:
    std::shared_ptr<IGameServices> gameServices_;
    std::shared_ptr<IStore> store_;
    std::shared_ptr<IAdsMediation> ads_;
    std::shared_ptr<ILocalNotifications> notifications_;
    std::shared_ptr<IAnalytics> analytics_;
};

}  // namespace Engine
