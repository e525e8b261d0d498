// Service registry: shared pointers so that a test can keep a typed handle on the fake it installed.
#include "engine/Services/Services.h"

#include <utility>

#include "engine/Services/FakeAdsMediation.h"
#include "engine/Services/FakeAnalytics.h"
#include "engine/Services/FakeGameServices.h"
#include "engine/Services/FakeNotifications.h"
#include "engine/Services/FakeStore.h"

namespace Engine {
namespace {

struct Registry {
    std::shared_ptr<IGameServices> gameServices;
    std::shared_ptr<IStore> store;
    std::shared_ptr<IAdsMediation> ads;
    std::shared_ptr<ILocalNotifications> notifications;
    std::shared_ptr<IAnalytics> analytics;
};

Registry& R() {
    static Registry registry;
    return registry;
}

template <class Fake, class Interface>
Interface& Get(std::shared_ptr<Interface>& slot) {
    if (!slot) slot = std::make_shared<Fake>();
    return *slot;
}

}  // namespace

IGameServices& Services::GameServices() { return Get<FakeGameServices>(R().gameServices); }
IStore& Services::Store() { return Get<FakeStore>(R().store); }
IAdsMediation& Services::Ads() { return Get<FakeAdsMediation>(R().ads); }
ILocalNotifications& Services::Notifications() { return Get<FakeNotifications>(R().notifications); }
IAnalytics& Services::Analytics() { return Get<FakeAnalytics>(R().analytics); }

void Services::SetGameServices(std::shared_ptr<IGameServices> service) { R().gameServices = std::move(service); }
void Services::SetStore(std::shared_ptr<IStore> service) { R().store = std::move(service); }
void Services::SetAds(std::shared_ptr<IAdsMediation> service) { R().ads = std::move(service); }
void Services::SetNotifications(std::shared_ptr<ILocalNotifications> service) {
    R().notifications = std::move(service);
}
void Services::SetAnalytics(std::shared_ptr<IAnalytics> service) { R().analytics = std::move(service); }

void Services::Reset() { R() = Registry{}; }

void Services::Poll() { Notifications().Poll(); }

}  // namespace Engine
