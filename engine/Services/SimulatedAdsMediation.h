// Desktop stand-in for the ads service: a simulated network. A rewarded video loads after a short time, "plays"
// for a few seconds and then reports finished, skipped or failed; the banner is a placeholder of a given height.
// Callbacks come on the stand-in's own thread, as a real SDK's do.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/Services/CallbackThread.h"
#include "engine/Services/IAdsMediation.h"

namespace Engine {

enum class SimulatedAdOutcome { Finished, Skipped, Failed };

struct SimulatedAdsSettings {
    double initializeSeconds = 0.5;
    double loadSeconds = 2.0;
    double playSeconds = 5.0;
    // Failed reports a show failure at once instead of playing.
    SimulatedAdOutcome outcome = SimulatedAdOutcome::Finished;
    bool loadFails = false;
    double rewardAmount = 1;
    std::string rewardCurrency = "reward";
    double bannerLoadSeconds = 1.0;
    int bannerHeight = 150;  // pixels
    bool bannerFails = false;
};

class SimulatedAdsMediation : public IAdsMediation {
public:
    explicit SimulatedAdsMediation(SimulatedAdsSettings settings = {});
    ~SimulatedAdsMediation() override;

    void Initialize(const std::string& appKey, int adTypes,
                    std::shared_ptr<IAdsInitializationListener> listener) override;
    bool IsInitialized() const override;
    void SetTesting(bool testMode) override;

    bool IsLoaded(int adType) const override;
    bool CanShow(int adType) const override;
    bool Show(int adType) override;
    void Hide(int adType) override;
    void Destroy(int adType) override;
    void Cache(int adType) override;
    void SetAutoCache(int adType, bool autoCache) override;
    void SetBannerAnimation(bool animate) override;

    void SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) override;
    void SetBannerListener(std::shared_ptr<IBannerListener> listener) override;

    // Applies to loads and shows started from now on.
    void SetSettings(const SimulatedAdsSettings& settings);
    // The placeholder banner is up (the window draws it).
    bool IsBannerShown() const;
    bool IsTesting() const;
    // Blocks until every scheduled callback has been made.
    void WaitIdle() { worker_.WaitIdle(); }
    std::thread::id CallbackThreadId() const { return worker_.Id(); }

private:
    enum class Rewarded { Idle, Loading, Loaded, Showing };

    void StartRewardedLoadLocked();
    void OnRewardedLoadDone(std::uint64_t generation);
    void OnRewardedPlayDone(std::uint64_t generation, SimulatedAdOutcome outcome);
    void OnBannerLoadDone(std::uint64_t generation);

    mutable std::mutex mutex_;
    SimulatedAdsSettings settings_;
    bool initializeRequested_ = false;
    bool initialized_ = false;
    bool testing_ = false;
    int adTypes_ = 0;
    bool autoCacheRewarded_ = true;
    bool bannerAnimation_ = true;
    Rewarded rewarded_ = Rewarded::Idle;
    std::uint64_t rewardedGeneration_ = 0;
    bool bannerRequested_ = false;
    bool bannerLoading_ = false;
    bool bannerLoaded_ = false;
    bool bannerShown_ = false;
    std::uint64_t bannerGeneration_ = 0;
    std::shared_ptr<IRewardedVideoListener> rewardedListener_;
    std::shared_ptr<IBannerListener> bannerListener_;
    // Last, so that it stops (and no callback runs) before the state above goes away.
    CallbackThread worker_;
};

}  // namespace Engine
