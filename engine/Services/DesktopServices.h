// Installs the desktop stand-ins of every phone service, all keeping their files in the data folder.
#pragma once

#include <string>
#include <vector>

#include "engine/Services/IStore.h"
#include "engine/Services/SimulatedAdsMediation.h"

namespace Engine {

struct DesktopServicesSettings {
    std::string dataFolder;                // empty: Application::PersistentDataPath()
    std::vector<StoreProduct> products;    // the test store's table
    SimulatedAdsSettings ads;
};

void InstallDesktopServices(const DesktopServicesSettings& settings);

}  // namespace Engine
