// Banner fallback over the networks, and the banner's removal when ads are bought off.
#include "Kelbo/Ads/BannerAdsGroup.h"

#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Ads/Networks/AdsNetwork.h"
#include "Kelbo/Ads/Networks/AdsNetworks.h"
#include "Kelbo/Ads/Networks/BannerAds.h"

namespace Kelbo::Ads {

using Disabling::DisabledAds;

BannerAdsGroup::BannerAdsGroup(Networks::AdsNetworks* adsNetworks) : _adsNetworks(adsNetworks) {}

bool BannerAdsGroup::IsAdsRemoved() const {
    const DisabledAds* disabledAds = DisabledAds::Instance();
    return disabledAds && disabledAds->IsPurchased();
}

void BannerAdsGroup::Show() {
    if (IsAdsRemoved() || _index != 0) return;
    // A banner can only go up from here on, so this is where ad removal starts to matter.
    if (!_disabledAds) {
        if (DisabledAds* disabledAds = DisabledAds::Instance()) {
            _disabledAds = disabledAds;
            _disabledAds->Purchased.Add(this, &BannerAdsGroup::OnAdsDisabled);
        }
    }
    _index = 1;
    TryShow(_index);
}

void BannerAdsGroup::TryShow(int position) {
    Networks::AdsNetwork* network = nullptr;
    const Networks::AdsNetworks* networks = _adsNetworks.Get();
    if (!networks || !networks->TryGetByIndex(position - 1, network)) {
        // Every network failed: a later Show starts again from the first.
        _index = 0;
        return;
    }
    _currentAdsNetwork = network;
    Networks::BannerAds* banner = network->Banner();
    if (!banner) {
        OnBannerLoaded(LoadingAdsType::Error);
        return;
    }
    _currentBanner = banner;
    banner->Loading.Add(this, &BannerAdsGroup::OnBannerLoading);
    banner->Loaded.Add(this, &BannerAdsGroup::OnBannerLoaded);
    banner->Load();
}

void BannerAdsGroup::Unsubscribe(Networks::BannerAds* banner) {
    if (!banner) return;
    banner->Loading.Remove(this, &BannerAdsGroup::OnBannerLoading);
    banner->Loaded.Remove(this, &BannerAdsGroup::OnBannerLoaded);
}

void BannerAdsGroup::OnBannerLoading(BannerData data) {
    if (auto* banner = _currentBanner.Get()) banner->Loading.Remove(this, &BannerAdsGroup::OnBannerLoading);
    Loading.Raise(data);
}

void BannerAdsGroup::OnBannerLoaded(LoadingAdsType type) {
    // Both: a banner that fails without announcing its size must not stay subscribed to Loading.
    Unsubscribe(_currentBanner.Get());
    _currentBanner = nullptr;
    if (type != LoadingAdsType::Ready) {
        _currentAdsNetwork = nullptr;
        _index += 1;
        TryShow(_index);
        return;
    }
    _isLoaded = true;
    // Ad removal bought while the banner was loading: it comes down at once.
    if (IsAdsRemoved()) {
        Hide();
        return;
    }
    Loaded.Raise();
}

BannerData BannerAdsGroup::GetData() const {
    if (const Networks::AdsNetworks* networks = _adsNetworks.Get())
        for (const auto& network : *networks)
            if (network)
                if (Networks::BannerAds* banner = network->Banner(); banner && banner->IsActive())
                    return banner->GetData();
    return {};
}

void BannerAdsGroup::Hide() {
    if (const Networks::AdsNetworks* networks = _adsNetworks.Get())
        for (const auto& network : *networks)
            if (network)
                if (Networks::BannerAds* banner = network->Banner(); banner && banner->IsActive()) banner->Hide();
    Loaded.Raise();
}

void BannerAdsGroup::OnAdsDisabled() {
    _disabledAds->Purchased.Remove(this, &BannerAdsGroup::OnAdsDisabled);
    _disabledAds = nullptr;
    Hide();
}

void BannerAdsGroup::OnDestroy() {
    Unsubscribe(_currentBanner.Get());
    // Only while that ad removal is still the live one: the state tree may have gone first.
    if (_disabledAds && DisabledAds::Instance() == _disabledAds)
        _disabledAds->Purchased.Remove(this, &BannerAdsGroup::OnAdsDisabled);
    _disabledAds = nullptr;
}

}  // namespace Kelbo::Ads
