// Reading of the mediation settings asset.
#include "Kelbo/Ads/Networks/Mediation/MediationSettings.h"

#include "engine/Resources/Resources.h"

namespace Kelbo::Ads::Networks::Mediation {

MediationSettings MediationSettings::Load() {
    std::optional<Engine::Json> json = Engine::Resources::LoadJson(ResourcePath);
    if (!json) return {};
    try {
        return json->get<MediationSettings>();
    } catch (const std::exception& e) {
        throw Engine::ResourceError(std::string(ResourcePath) + ": " + e.what());
    }
}

}  // namespace Kelbo::Ads::Networks::Mediation
