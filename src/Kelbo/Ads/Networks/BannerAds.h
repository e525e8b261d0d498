// A network's banner: loads itself, reports the room it will take and the outcome of the load.
#pragma once

#include "Kelbo/Ads/BannerData.h"
#include "Kelbo/Ads/LoadingAdsType.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Kelbo::Ads::Networks {

class BannerAds : public Engine::Component {
public:
    // The room the banner will take, raised before it shows.
    Engine::Event<Kelbo::Ads::BannerData> Loading;
    Engine::Event<Kelbo::Ads::LoadingAdsType> Loaded;

    // A banner of this network is loaded and on screen.
    bool IsActive() const { return _isActive; }
    Kelbo::Ads::LoadingAdsType LoadingAdsType() const { return _loadingAdsType; }

    virtual void Init(bool isTestMode) = 0;
    virtual void Load() = 0;
    virtual void Hide() = 0;
    virtual Kelbo::Ads::BannerData GetData() = 0;

protected:
    void SetIsActive(bool isActive) { _isActive = isActive; }
    void SetLoadingAdsType(Kelbo::Ads::LoadingAdsType type) { _loadingAdsType = type; }
    void RaiseLoaded(Kelbo::Ads::LoadingAdsType type) { Loaded.Raise(type); }
    void RaiseLoading(Kelbo::Ads::BannerData data) { Loading.Raise(data); }

private:
    bool _isActive = false;
    Kelbo::Ads::LoadingAdsType _loadingAdsType = Kelbo::Ads::LoadingAdsType::Error;
};

}  // namespace Kelbo::Ads::Networks
