// Test helpers for the ads layer: scripted networks and banners, and a scene with the networks, both groups,
// the loading panel and the ads singleton, over a fresh fake ads service.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Kelbo/Ads/Advertisements.h"
#include "Kelbo/Ads/BannerAdsGroup.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Ads/Networks/AdsNetwork.h"
#include "Kelbo/Ads/Networks/AdsNetworks.h"
#include "Kelbo/Ads/Networks/BannerAds.h"
#include "Kelbo/Ads/RewardAdsGroup.h"
#include "Kelbo/Ads/UI/LoadingAds.h"
#include "Kelbo/Tools/SafeAreaResolution.h"
#include "engine/Core/Runtime.h"
#include "support/SimulatedRun.h"
#include "engine/Services/FakeAdsMediation.h"
#include "engine/Services/Services.h"
#include "engine/System/Log.h"
#include "engine/System/MainThread.h"
#include "engine/UI/Button.h"

namespace AdsTest {

// A banner whose every load ends as scripted, at once: Loading with its height, then Loaded.
class ScriptedBanner : public Kelbo::Ads::Networks::BannerAds {
public:
    explicit ScriptedBanner(Kelbo::Ads::LoadingAdsType outcome, float height = 120.0f)
        : outcome_(outcome), height_(height) {}

    void Init(bool) override {}
    void Load() override {
        ++loads;
        RaiseLoading({0.0f, height_});
        SetLoadingAdsType(outcome_);
        SetIsActive(outcome_ == Kelbo::Ads::LoadingAdsType::Ready);
        RaiseLoaded(outcome_);
    }
    void Hide() override {
        ++hides;
        SetIsActive(false);
    }
    Kelbo::Ads::BannerData GetData() override { return {0.0f, height_}; }

    int loads = 0;
    int hides = 0;

private:
    Kelbo::Ads::LoadingAdsType outcome_;
    float height_;
};

// A network whose readiness the test sets; a show it accepts keeps the callback for the test to pay.
class ScriptedNetwork : public Kelbo::Ads::Networks::AdsNetwork {
public:
    explicit ScriptedNetwork(Kelbo::Ads::Networks::BannerAds* banner = nullptr) : banner_(banner) {}

    Kelbo::Ads::Networks::BannerAds* Banner() override { return banner_; }
    void Init(bool isTestMode) override {
        ++inits;
        testMode = isTestMode;
    }
    bool IsReadyRewardAds() override {
        ++readyChecks;
        return ready;
    }
    bool ShowRewardAds(std::function<void()> callback) override {
        ++showRequests;
        if (!accepts) return false;
        pending = std::move(callback);
        return true;
    }
    // The ad was watched to the end.
    void Finish() {
        auto callback = std::exchange(pending, nullptr);
        if (callback) callback();
    }

    bool ready = false;
    bool accepts = true;
    int inits = 0;
    bool testMode = false;
    int readyChecks = 0;
    int showRequests = 0;
    std::function<void()> pending;

private:
    Kelbo::Ads::Networks::BannerAds* banner_;
};

// Log lines written while alive.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetSink([this](Engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const {
        for (const auto& line : lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;
};

// Fresh services, no ad removal and no banner offset before and after each test.
class AdsFixture : public ::testing::Test {
protected:
    AdsFixture() { Clean(); }
    ~AdsFixture() override { Clean(); }

    static void Clean() {
        Kelbo::Ads::Disabling::DisabledAds::ResetForTests();
        Kelbo::Tools::SafeAreaResolution::SetOffset(0.0f);
        Engine::Services::Reset();
        Engine::MainThread::Clear();
    }
};

// The ads objects as a scene would hold them, in a run of quarter-second frames. Networks are added first,
// then Build() makes the groups, the panel and the singleton (whose creation initialises the networks).
class AdsScene : public TestSupport::SimulatedRun {
public:
    AdsScene() : SimulatedRun({.delta = 0.25}) {}

    template <class T, class... Args>
    T* AddNetwork(Args&&... args) {
        T* network = runtime.CreateObject("network")->AddComponent<T>(std::forward<Args>(args)...);
        networks.push_back(network);
        return network;
    }
    template <class T, class... Args>
    T* AddBanner(Args&&... args) {
        return runtime.CreateObject("banner")->AddComponent<T>(std::forward<Args>(args)...);
    }

    Kelbo::Ads::Advertisements* Build(bool isTestMode = false) {
        Engine::GameObject* root = runtime.CreateObject("ads");
        adsNetworks = root->AddComponent<Kelbo::Ads::Networks::AdsNetworks>(networks);
        panelObject = runtime.CreateObject("loading panel");
        panelObject->SetActive(false);
        closeButton = runtime.CreateObject("close")->AddComponent<Engine::Button>();
        loadingAds = root->AddComponent<Kelbo::Ads::UI::LoadingAds>(panelObject, closeButton);
        loadingAds->Closed.Add([this] { ++panelClosings; });
        rewardAds = root->AddComponent<Kelbo::Ads::RewardAdsGroup>(adsNetworks, loadingAds);
        bannerAds = root->AddComponent<Kelbo::Ads::BannerAdsGroup>(adsNetworks);
        advertisements = root->AddComponent<Kelbo::Ads::Advertisements>(adsNetworks, rewardAds, bannerAds, isTestMode);
        return advertisements;
    }

    bool PanelShown() const { return panelObject->ActiveSelf(); }

    std::vector<Kelbo::Ads::Networks::AdsNetwork*> networks;
    Kelbo::Ads::Networks::AdsNetworks* adsNetworks = nullptr;
    Engine::GameObject* panelObject = nullptr;
    Engine::Button* closeButton = nullptr;
    Kelbo::Ads::UI::LoadingAds* loadingAds = nullptr;
    Kelbo::Ads::RewardAdsGroup* rewardAds = nullptr;
    Kelbo::Ads::BannerAdsGroup* bannerAds = nullptr;
    Kelbo::Ads::Advertisements* advertisements = nullptr;
    int panelClosings = 0;
};

}  // namespace AdsTest
