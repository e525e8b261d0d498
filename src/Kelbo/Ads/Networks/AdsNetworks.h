// The scene's ad networks in priority order.
#pragma once

#include <vector>

#include "Kelbo/Ads/Networks/AdsNetwork.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Ads::Networks {

class AdsNetworks : public Engine::Component {
public:
    using List = std::vector<Engine::Ref<AdsNetwork>>;

    explicit AdsNetworks(std::vector<AdsNetwork*> adsNetworks = {});

    bool IsInitialized() const { return _isInitialized; }
    // Every network in list order, then IsInitialized.
    void Init(bool isTestMode);
    // The live network at the 0-based index.
    bool TryGetByIndex(int index, AdsNetwork*& network) const;
    int Count() const { return static_cast<int>(_adsNetworks.size()); }

    // In list order; an entry reads null once its network is destroyed.
    List::const_iterator begin() const { return _adsNetworks.begin(); }
    List::const_iterator end() const { return _adsNetworks.end(); }

private:
    List _adsNetworks;
    bool _isInitialized = false;
};

}  // namespace Kelbo::Ads::Networks
