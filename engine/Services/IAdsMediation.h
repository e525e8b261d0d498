// Ads mediation service of the phone platform: rewarded video and the bottom banner. Its listeners are called
// on the service's own thread, as a real SDK's are; wrap them in a MainThreadAdsListener before touching game state.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The service's ad-type bits; several may be or-ed together.
struct AdType {
    static constexpr int BannerBottom = 8;
    static constexpr int RewardedVideo = 128;
};

class IAdsInitializationListener {
public:
    virtual ~IAdsInitializationListener() = default;
    virtual void OnInitializationFinished(const std::vector<std::string>& errors) = 0;
};

// Every callback has an empty default, so a listener overrides what it needs.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool /*precache*/) {}
    virtual void OnRewardedVideoFailedToLoad() {}
    virtual void OnRewardedVideoShown() {}
    virtual void OnRewardedVideoShowFailed() {}
    // Watched to the end: the reward is due.
    virtual void OnRewardedVideoFinished(double /*amount*/, const std::string& /*currency*/) {}
    // finished is false when the player skipped the video.
    virtual void OnRewardedVideoClosed(bool /*finished*/) {}
    virtual void OnRewardedVideoExpired() {}
    virtual void OnRewardedVideoClicked() {}
};

class IBannerListener {
public:
    virtual ~IBannerListener() = default;
    // height in pixels, as the service measures it.
    virtual void OnBannerLoaded(int /*height*/, bool /*precache*/) {}
    virtual void OnBannerFailedToLoad() {}
    virtual void OnBannerShown() {}
    virtual void OnBannerShowFailed() {}
    virtual void OnBannerClicked() {}
    virtual void OnBannerExpired() {}
};

class IAdsMediation {
public:
    virtual ~IAdsMediation() = default;

    // The application key is configuration handed in by the caller; it is never logged.
    virtual void Initialize(const std::string& appKey, int adTypes,
                            std::shared_ptr<IAdsInitializationListener> listener) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetTesting(bool testMode) = 0;

    virtual bool IsLoaded(int adType) const = 0;
    virtual bool CanShow(int adType) const = 0;
    // False when nothing could be shown.
    virtual bool Show(int adType) = 0;
    virtual void Hide(int adType) = 0;
    virtual void Destroy(int adType) = 0;
    virtual void Cache(int adType) = 0;
    virtual void SetAutoCache(int adType, bool autoCache) = 0;
    virtual void SetBannerAnimation(bool animate) = 0;

    // The service keeps the listeners alive while a callback may still reach them; null removes one.
    virtual void SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) = 0;
    virtual void SetBannerListener(std::shared_ptr<IBannerListener> listener) = 0;
};

}  // namespace Engine
