// Where the framework reaches the phone services: shorthands over the current runtime's ServiceRegistry (one
// implementation of each, swapped by tests; an in-memory fake until one is set). The program installs the
// desktop stand-ins at start-up (InstallDesktopServices), after making its runtime; without a runtime every
// accessor and setter throws std::logic_error, Reset and Poll do nothing. Main thread only.
#pragma once

#include <memory>

#include "engine/Services/IAdsMediation.h"
#include "engine/Services/IAnalytics.h"
#include "engine/Services/IGameServices.h"
#include "engine/Services/ILocalNotifications.h"
#include "engine/Services/IStore.h"

namespace Engine {

class Services {
public:
    static IGameServices& GameServices();
    static IStore& Store();
    static IAdsMediation& Ads();
    static ILocalNotifications& Notifications();
    static IAnalytics& Analytics();

    // Null goes back to a fresh fake.
    static void SetGameServices(std::shared_ptr<IGameServices> service);
    static void SetStore(std::shared_ptr<IStore> service);
    static void SetAds(std::shared_ptr<IAdsMediation> service);
    static void SetNotifications(std::shared_ptr<ILocalNotifications> service);
    static void SetAnalytics(std::shared_ptr<IAnalytics> service);

    // Every service back to a fresh fake (a new runtime starts with fresh fakes anyway).
    static void Reset();
    // Once a frame: lets the services deliver what has come due.
    static void Poll();
};

}  // namespace Engine
