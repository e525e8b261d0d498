// Reading of the mediation settings asset.
#include "Kelbo/Ads/Networks/Mediation/MediationSettings.h"

#include "engine/Resources/ConfigChecker.h"

namespace Kelbo::Ads::Networks::Mediation {

// Converts the JSON asset through a ConfigChecker built on the asset's file, which is how a
// conversion error can name that file; an absent asset skips the conversion altogether.
MediationSettings MediationSettings::Load() {
    std::optional<Engine::Json> json = Engine::Resources::LoadJson(ResourcePath);
    if (!json) return {};
    return Engine::ConfigChecker::Convert<MediationSettings>(
        *json, Engine::ConfigChecker(Engine::ConfigChecker::AssetFile(ResourcePath)));
}

}  // namespace Kelbo::Ads::Networks::Mediation
