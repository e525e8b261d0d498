// The service shorthands over the current runtime's ServiceRegistry.
#include "engine/Services/Services.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/Core/Runtime.h"
#include "engine/Services/ServiceRegistry.h"

namespace Engine {
namespace {

// Finds the current runtime's registry for the static shorthands, which forward to the registry
// method of the same name. The lookup is repeated on every call and nothing is cached here, so a
// change of runtime takes effect at once. The what text puts the caller's name into the exception
// message.
ServiceRegistry& Registry(const char* what) {
    Runtime* r = Runtime::Current();
    if (!r) throw std::logic_error(std::string("Services::") + what + " needs a running Engine::Runtime");
    return r->GetServices();
}

}  // namespace

IGameServices& Services::GameServices() { return Registry("GameServices").GameServices(); }
IStore& Services::Store() { return Registry("Store").Store(); }
IAdsMediation& Services::Ads() { return Registry("Ads").Ads(); }
ILocalNotifications& Services::Notifications() { return Registry("Notifications").Notifications(); }
IAnalytics& Services::Analytics() { return Registry("Analytics").Analytics(); }

void Services::SetGameServices(std::shared_ptr<IGameServices> service) {
    Registry("SetGameServices").SetGameServices(std::move(service));
}
void Services::SetStore(std::shared_ptr<IStore> service) { Registry("SetStore").SetStore(std::move(service)); }
void Services::SetAds(std::shared_ptr<IAdsMediation> service) { Registry("SetAds").SetAds(std::move(service)); }
void Services::SetNotifications(std::shared_ptr<ILocalNotifications> service) {
    Registry("SetNotifications").SetNotifications(std::move(service));
}
void Services::SetAnalytics(std::shared_ptr<IAnalytics> service) {
    Registry("SetAnalytics").SetAnalytics(std::move(service));
}

// Tests for a runtime itself instead of using Registry, which would throw; this keeps it callable
// during teardown.
void Services::Reset() {
    if (Runtime* r = Runtime::Current()) r->GetServices().Reset();
}

void Services::Poll() {
    // The check comes first because Notifications() throws without a runtime. If no service is
    // set, this call creates the fake, whose inherited Poll does nothing.
    if (Runtime::Current()) Notifications().Poll();
}

}  // namespace Engine
