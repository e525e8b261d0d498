// The ordered network list.
#include "Kelbo/Ads/Networks/AdsNetworks.h"

namespace Kelbo::Ads::Networks {

// Keeps the networks in the order given and drops null entries at construction, so an index counts
// only the networks kept.
AdsNetworks::AdsNetworks(std::vector<AdsNetwork*> adsNetworks) {
    for (AdsNetwork* network : adsNetworks)
        if (network) _adsNetworks.emplace_back(network);
}

void AdsNetworks::Init(bool isTestMode) {
    for (const auto& network : _adsNetworks)
        if (AdsNetwork* n = network.Get()) n->Init(isTestMode);
    _isInitialized = true;
}

bool AdsNetworks::TryGetByIndex(int index, AdsNetwork*& network) const {
    network = nullptr;
    if (index < 0 || index >= Count()) return false;
    network = _adsNetworks[static_cast<std::size_t>(index)].Get();
    // Also false for an index in range whose network has been destroyed, since its entry stays in
    // the list and in Count().
    return network != nullptr;
}

}  // namespace Kelbo::Ads::Networks
