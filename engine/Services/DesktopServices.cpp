// One place that wires the desktop stand-ins into the registry.
#include "engine/Services/DesktopServices.h"

#include <filesystem>
#include <memory>

#include "engine/Core/Application.h"
#include "engine/Services/DesktopAnalytics.h"
#include "engine/Services/DesktopGameServices.h"
#include "engine/Services/DesktopNotifications.h"
#include "engine/Services/DesktopStore.h"
#include "engine/Services/Services.h"

namespace Engine {

// Resolves one data folder and registers a desktop implementation of each of the five services
// with the Services registry. The game services, notifications and analytics get paths under that
// folder, while the store and ads work from the settings passed in.
void InstallDesktopServices(const DesktopServicesSettings& settings) {
    const std::filesystem::path folder =
        settings.dataFolder.empty() ? Application::PersistentDataPath() : settings.dataFolder;
    // With dataFolder "data" the paths are data/cloud, data/notifications.json and
    // data/analytics.jsonl.
    Services::SetGameServices(std::make_shared<DesktopGameServices>(folder / "cloud"));
    Services::SetStore(std::make_shared<DesktopStore>(settings.products));
    Services::SetAds(std::make_shared<SimulatedAdsMediation>(settings.ads));
    Services::SetNotifications(std::make_shared<DesktopNotifications>(folder / "notifications.json"));
    Services::SetAnalytics(std::make_shared<DesktopAnalytics>(folder / "analytics.jsonl"));
}

}  // namespace Engine
