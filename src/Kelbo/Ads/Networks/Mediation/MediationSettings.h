// Settings of the ads mediation: the application key registered with the mediation service and the test mode.
// Defaults: no key and test mode off. A build overrides them with the optional asset "Ads/MediationSettings"
// ({"AppKey": "...", "IsTestMode": true}); the key is configuration, never written to the log.
#pragma once

#include <string>

#include "engine/Resources/Json.h"

namespace Kelbo::Ads::Networks::Mediation {

struct MediationSettings {
    static constexpr const char* ResourcePath = "Ads/MediationSettings";

    std::string AppKey;
    bool IsTestMode = false;

    // The asset when there is one, else the defaults; a malformed asset fails naming the file.
    static MediationSettings Load();
};

ENGINE_JSON_RECORD(MediationSettings, AppKey, IsTestMode)

}  // namespace Kelbo::Ads::Networks::Mediation
