// Scriptable ads service for tests: readiness is set by the test, every call is recorded, and callbacks fire
// only when the test fires them, on the calling thread or on a chosen worker thread. Nothing stops a test from
// firing a callback twice (a second "finished", a late one).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Services/CallbackThread.h"
#include "engine/Services/IAdsMediation.h"

namespace Engine {

class FakeAdsMediation : public IAdsMediation {
public:
    void Initialize(const std::string& appKey, int adTypes,
                    std::shared_ptr<IAdsInitializationListener> listener) override;
    bool IsInitialized() const override;
    void SetTesting(bool testMode) override;

    bool IsLoaded(int adType) const override;
    bool CanShow(int adType) const override;
    // Records the call; true when CanShow.
    bool Show(int adType) override;
    void Hide(int adType) override;
    void Destroy(int adType) override;
    void Cache(int adType) override;
    void SetAutoCache(int adType, bool autoCache) override;
    void SetBannerAnimation(bool animate) override;

    void SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) override;
    void SetBannerListener(std::shared_ptr<IBannerListener> listener) override;

    // Scripted state.
    void SetInitialized(bool initialized);
    void SetLoaded(int adType, bool loaded);
    // By default an ad can be shown when it is loaded (and the banner always once initialised).
    void SetCanShow(int adType, bool canShow);

    // Where fired callbacks run: null (the default) calls them on the firing thread. The thread must outlive
    // the callbacks posted to it.
    void SetDeliveryThread(CallbackThread* thread);

    // Marks the fake initialised unless errors are given, then calls the initialisation listener.
    void FireInitializationFinished(std::vector<std::string> errors = {});
    void FireRewardedLoaded(bool precache = false);
    void FireRewardedFailedToLoad();
    void FireRewardedShown();
    void FireRewardedShowFailed();
    void FireRewardedFinished(double amount = 1, std::string currency = "reward");
    void FireRewardedClosed(bool finished);
    void FireRewardedExpired();
    void FireRewardedClicked();
    void FireBannerLoaded(int height, bool precache = false);
    void FireBannerFailedToLoad();
    void FireBannerShown();
    void FireBannerShowFailed();
    void FireBannerClicked();
    void FireBannerExpired();

    // Every call in order, e.g. "Initialize 136", "SetTesting 1", "Show 128", "SetAutoCache 128 0".
    std::vector<std::string> Calls() const;
    int CountCalls(const std::string& call) const;
    std::string AppKey() const;
    bool TestMode() const;
    bool AutoCache(int adType) const;
    bool BannerAnimation() const;

private:
    template <class Listener, class Call>
    void Fire(const std::shared_ptr<Listener>& listener, Call call);
    void Record(std::string call);
    std::shared_ptr<IRewardedVideoListener> Rewarded() const;
    std::shared_ptr<IBannerListener> Banner() const;

    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::string appKey_;
    bool testMode_ = false;
    bool initialized_ = false;
    bool bannerAnimation_ = true;
    std::map<int, bool> loaded_;
    std::map<int, bool> canShow_;
    std::map<int, bool> autoCache_;
    std::shared_ptr<IAdsInitializationListener> initializationListener_;
    std::shared_ptr<IRewardedVideoListener> rewardedListener_;
    std::shared_ptr<IBannerListener> bannerListener_;
    CallbackThread* deliveryThread_ = nullptr;
};

}  // namespace Engine
