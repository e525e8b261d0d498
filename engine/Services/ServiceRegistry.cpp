// Service registry: shared pointers so that a test can keep a typed handle on the fake it installed.
#include "engine/Services/ServiceRegistry.h"

#include "engine/Services/FakeAdsMediation.h"
#include "engine/Services/FakeAnalytics.h"
#include "engine/Services/FakeGameServices.h"
#include "engine/Services/FakeNotifications.h"
#include "engine/Services/FakeStore.h"

namespace Engine {
namespace {

// Fills a service slot on first use: an empty slot gets a new Fake, which stays there so that
// later calls return the same object. The accessors differ only in the slot and the fake type they
// pass.
template <class Fake, class Interface>
Interface& Get(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<Fake>();
    return *slot;
}

}  // namespace

IGameServices& ServiceRegistry::GameServices() {
    return Get<FakeGameServices>(gameServices_);
}
IStore& ServiceRegistry::Store() {
    return Get<FakeStore>(store_);
}
IAdsMediation& ServiceRegistry::Ads() {
    return Get<FakeAdsMediation>(ads_);
}
ILocalNotifications& ServiceRegistry::Notifications() {
    return Get<FakeNotifications>(notifications_);
}
IAnalytics& ServiceRegistry::Analytics() {
    return Get<FakeAnalytics>(analytics_);
}

// Drops the registry's pointers without creating anything; the next accessor call makes the fake.
// References handed out earlier dangle unless someone else still owns the service.
void ServiceRegistry::Reset() {
    gameServices_.reset();
    store_.reset();
    ads_.reset();
    notifications_.reset();
    analytics_.reset();
}

}  // namespace Engine
