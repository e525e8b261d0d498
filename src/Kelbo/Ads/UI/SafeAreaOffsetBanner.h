// Keeps the interface clear of the ads banner: the banner's height becomes the safe-area bottom offset.
#pragma once

#include "Kelbo/Ads/BannerData.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Ads {
class BannerAdsGroup;
}

namespace Kelbo::Ads::UI {

class SafeAreaOffsetBanner : public Engine::Component {
public:
    Engine::Event<bool> ActiveChanged;
    bool IsActive() const { return _isActive; }

    void Awake() override;
    void OnDestroy() override;

private:
    void OnLoaded();
    void OnLoading(Kelbo::Ads::BannerData data);

    bool _isActive = false;
    Engine::Ref<Kelbo::Ads::BannerAdsGroup> _bannerGroupAds;
};

}  // namespace Kelbo::Ads::UI
