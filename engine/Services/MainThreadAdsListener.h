// Hands the ads service's callbacks, which come on its own thread, to the main thread: each one is posted with
// MainThread::Post and reaches its target when the frame loop drains the queue. Register the shared relay with
// the service; Detach (on the main thread, e.g. when the target is destroyed) drops whatever is still queued.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Services/IAdsMediation.h"

namespace Engine {

class MainThreadAdsListener : public IAdsInitializationListener,
                              public IRewardedVideoListener,
                              public IBannerListener,
                              public std::enable_shared_from_this<MainThreadAdsListener> {
public:
    // Any target may be null. The targets are only ever called on the main thread.
    static std::shared_ptr<MainThreadAdsListener> Create(IAdsInitializationListener* initialization,
                                                         IRewardedVideoListener* rewarded, IBannerListener* banner);

    // Main thread only.
    void Detach();
    bool IsAttached() const { return initialization_ || rewarded_ || banner_; }

    void OnInitializationFinished(const std::vector<std::string>& errors) override;

    void OnRewardedVideoLoaded(bool precache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoFinished(double amount, const std::string& currency) override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoExpired() override;
    void OnRewardedVideoClicked() override;

    void OnBannerLoaded(int height, bool precache) override;
    void OnBannerFailedToLoad() override;
    void OnBannerShown() override;
    void OnBannerShowFailed() override;
    void OnBannerClicked() override;
    void OnBannerExpired() override;

private:
    MainThreadAdsListener(IAdsInitializationListener* initialization, IRewardedVideoListener* rewarded,
                          IBannerListener* banner)
        : initialization_(initialization), rewarded_(rewarded), banner_(banner) {}

    template <class Call>
    void PostRewarded(Call call);
    template <class Call>
    void PostBanner(Call call);

    // Read and written on the main thread only: the posted work reads them when it runs.
    IAdsInitializationListener* initialization_;
    IRewardedVideoListener* rewarded_;
    IBannerListener* banner_;
};

}  // namespace Engine
