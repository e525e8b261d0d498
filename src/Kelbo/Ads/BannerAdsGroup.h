// The bottom banner: tries the networks' banners one after another until one loads; once loaded it stays for
// the run. Buying ad removal takes a shown banner down again.
#pragma once

#include "Kelbo/Ads/BannerData.h"
#include "Kelbo/Ads/LoadingAdsType.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Ads::Networks {
class AdsNetwork;
class AdsNetworks;
class BannerAds;
}  // namespace Kelbo::Ads::Networks
namespace Kelbo::Ads::Disabling {
class DisabledAds;
}

namespace Kelbo::Ads {

class BannerAdsGroup : public Engine::Component {
public:
    explicit BannerAdsGroup(Networks::AdsNetworks* adsNetworks);

    // A banner loaded, or the banners were hidden: the room taken is GetData().
    Engine::Event<> Loaded;
    // The room the banner being loaded will take.
    Engine::Event<BannerData> Loading;

    bool IsLoaded() const { return _isLoaded; }
    // 0 while no load is under way or done, else the 1-based position of the network tried.
    int Index() const { return _index; }

    // Refused while ads are removed, and once a load is under way or done.
    void Show();
    // The room taken by the first shown banner; nothing when none is shown.
    BannerData GetData() const;
    // Takes every shown banner down, then raises Loaded.
    void Hide();

    void OnDestroy() override;

private:
    void TryShow(int position);
    void OnBannerLoading(BannerData data);
    void OnBannerLoaded(LoadingAdsType type);
    void OnAdsDisabled();
    void Unsubscribe(Networks::BannerAds* banner);
    bool IsAdsRemoved() const;

    Engine::Ref<Networks::AdsNetworks> _adsNetworks;
    bool _isLoaded = false;
    int _index = 0;
    Engine::Ref<Networks::AdsNetwork> _currentAdsNetwork;
    Engine::Ref<Networks::BannerAds> _currentBanner;
    // The ad removal listened to since the first Show.
    Disabling::DisabledAds* _disabledAds = nullptr;
};

}  // namespace Kelbo::Ads
