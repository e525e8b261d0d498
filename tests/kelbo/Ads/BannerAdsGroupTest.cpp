// The banner group: fallback over the networks, the safe-area offset, and ad removal.
#include <gtest/gtest.h>

#include <ostream>

#include "Kelbo/Ads/Networks/EmptyBannerAds.h"
#include "Kelbo/Ads/UI/SafeAreaOffsetBanner.h"
#include "kelbo/Ads/AdsTestScene.h"
#include "kelbo/Common/EventRecorder.h"

namespace Kelbo::Ads {
// Drives the banner group through scripted banners that answer inside Load(), so one Show() runs
// the whole fallback before it returns and the tests can check the result straight away. Networks
// are added in priority order, then Build() creates the group, and only after that can listeners
// or the offset component be attached. The operator prints a size as {width,height}, the form the
// expected event lines use. The ad-removal instance and the safe-area offset are static and
// outlive a scene, so the fixture base resets them around each test.
std::ostream& operator<<(std::ostream& out, const BannerData& data) { return out << '{' << data.Width << ',' << data.Height << '}'; }
}  // namespace Kelbo::Ads

namespace {

using AdsTest::AdsFixture;
using AdsTest::AdsScene;
using AdsTest::ScriptedBanner;
using AdsTest::ScriptedNetwork;
using Kelbo::Ads::LoadingAdsType;
using Kelbo::Ads::Disabling::DisabledAds;
using Kelbo::Tools::SafeAreaResolution;
using KelboTests::EventRecorder;
using KelboTests::Lines;

class BannerAdsGroupTest : public AdsFixture {
protected:
    // The order of calls is the order in which the group tries the banners. Call it before
    // Build(), which hands the collected list of networks over.
    ScriptedBanner* AddBannerNetwork(LoadingAdsType outcome, float height = 120.0f) {
        auto* banner = scene.AddBanner<ScriptedBanner>(outcome, height);
        scene.AddNetwork<ScriptedNetwork>(banner);
        return banner;
    }
    // The offset component, created once the ads singleton exists, as in the scene.
    void AddOffset() { scene.runtime.CreateObject("offset")->AddComponent<Kelbo::Ads::UI::SafeAreaOffsetBanner>(); }
    // Needs Build() first, because scene.bannerAds is null until then. Loaded carries no argument,
    // so its line is written by hand among the recorded ones, which keeps both events in a single
    // order.
    void Listen() {
        events.Listen(scene.bannerAds->Loading, "Loading");
        loadedSubscription = scene.bannerAds->Loaded.Add([this] { events.lines.push_back("Loaded"); });
    }

    // The base constructor resets the static state before this scene exists, and the base
    // destructor does so after the scene is gone.
    AdsScene scene;
    EventRecorder events;
    Engine::EventToken loadedSubscription = 0;
};

TEST_F(BannerAdsGroupTest, AFailedBannerHandsOverToTheNextNetwork) {
    auto* failing = AddBannerNetwork(LoadingAdsType::Error, 80.0f);
    auto* loading = AddBannerNetwork(LoadingAdsType::Ready, 120.0f);
    scene.Build();
    Listen();
    scene.bannerAds->Show();
    EXPECT_EQ(failing->loads, 1);
    EXPECT_EQ(loading->loads, 1);
    EXPECT_TRUE(scene.bannerAds->IsLoaded());
    // The index points past the banner that loaded: positions 0 and 1 have been tried, so it reads
    // 2.
    EXPECT_EQ(scene.bannerAds->Index(), 2);
    // Loading is passed on for each banner tried, even one that then fails, while Loaded is heard
    // only for the success.
    EXPECT_EQ(events.Take(), (Lines{"Loading({0,80})", "Loading({0,120})", "Loaded"}));
    EXPECT_FLOAT_EQ(scene.bannerAds->GetData().Height, 120.0f);
    // Loaded once per run: a later Show is refused.
    scene.bannerAds->Show();
    EXPECT_EQ(loading->loads, 1);
    EXPECT_TRUE(events.Take().empty());
}

TEST_F(BannerAdsGroupTest, WhenEveryBannerFailsTheGroupStartsOverOnTheNextShow) {
    scene.AddNetwork<ScriptedNetwork>(scene.AddBanner<Kelbo::Ads::Networks::EmptyBannerAds>());
    auto* failing = AddBannerNetwork(LoadingAdsType::Error);
    scene.Build();
    scene.bannerAds->Show();
    // With no banner left the index goes back to 0, which is what lets the next Show() try the
    // failing banner a second time.
    EXPECT_EQ(scene.bannerAds->Index(), 0);
    EXPECT_FALSE(scene.bannerAds->IsLoaded());
    EXPECT_FLOAT_EQ(scene.bannerAds->GetData().Height, 0.0f);
    scene.bannerAds->Show();
    EXPECT_EQ(failing->loads, 2);
    // Each failed banner is let go of entirely, so a second round is heard once per event.
    EXPECT_EQ(failing->Loading.Count(), 0u);
    EXPECT_EQ(failing->Loaded.Count(), 0u);
}

TEST_F(BannerAdsGroupTest, WithAdsRemovedShowDoesNothing) {
    auto* banner = AddBannerNetwork(LoadingAdsType::Ready);
    scene.Build();
    // Built after the group, so the purchase has to be looked up during Show() and not just when
    // the group is made.
    DisabledAds disabledAds({true, 0});
    scene.bannerAds->Show();
    EXPECT_EQ(banner->loads, 0);
    EXPECT_EQ(scene.bannerAds->Index(), 0);
}

TEST_F(BannerAdsGroupTest, OffsetFollowsTheBannerAndAnOffsetComponentCreatedLaterCatchesUp) {
    AddBannerNetwork(LoadingAdsType::Error, 80.0f);
    AddBannerNetwork(LoadingAdsType::Ready, 120.0f);
    scene.Build();
    AddOffset();
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 0.0f);
    scene.bannerAds->Show();
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 120.0f);
    // Wiping the offset by hand leaves the new component as the only thing that can bring 120
    // back, since no banner event follows.
    SafeAreaResolution::SetOffset(0.0f);
    AddOffset();
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 120.0f);
}

TEST_F(BannerAdsGroupTest, BuyingAdRemovalTakesAShownBannerDownAndClearsTheOffset) {
    DisabledAds disabledAds({false, 0});
    auto* banner = AddBannerNetwork(LoadingAdsType::Ready, 120.0f);
    scene.Build();
    AddOffset();
    scene.bannerAds->Show();
    ASSERT_TRUE(banner->IsActive());
    ASSERT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 120.0f);

    disabledAds.Purchase();
    EXPECT_EQ(banner->hides, 1);
    EXPECT_FALSE(banner->IsActive());
    EXPECT_FLOAT_EQ(scene.bannerAds->GetData().Height, 0.0f);
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 0.0f);
    // Bought again (a reward of ad removal): nothing more to take down.
    disabledAds.Purchase();
    // Still 1 after two purchases: the first one already let go of the banner.
    EXPECT_EQ(banner->hides, 1);
    scene.bannerAds->Show();
    EXPECT_EQ(banner->loads, 1);
}

// A banner service that answers later: the load is under way when ad removal is bought.
class LateBanner : public Kelbo::Ads::Networks::BannerAds {
public:
    void Init(bool) override {}
    void Load() override { ++loads; }
    void Hide() override {
        ++hides;
        SetIsActive(false);
    }
    Kelbo::Ads::BannerData GetData() override { return {0.0f, 200.0f}; }
    // The banner becomes active before Loaded is raised, so a listener that hides it during the
    // event has the last word. In the opposite order it would end up active again.
    void Answer() {
        RaiseLoading(GetData());
        SetIsActive(true);
        RaiseLoaded(LoadingAdsType::Ready);
    }
    int loads = 0;
    int hides = 0;
};

TEST_F(BannerAdsGroupTest, ABannerThatLoadsAfterAdRemovalWasBoughtComesDownAtOnce) {
    DisabledAds disabledAds({false, 0});
    auto* banner = scene.AddBanner<LateBanner>();
    scene.AddNetwork<ScriptedNetwork>(banner);
    scene.Build();
    AddOffset();
    scene.bannerAds->Show();
    disabledAds.Purchase();
    // The purchase finds a load under way but no banner on screen, so Hide() is held back until
    // the answer comes.
    EXPECT_EQ(banner->hides, 0);
    banner->Answer();
    EXPECT_EQ(banner->hides, 1);
    EXPECT_FALSE(banner->IsActive());
    // The answer announced a height of 200, and none of it may remain as an offset.
    EXPECT_FLOAT_EQ(SafeAreaResolution::HeightOffset(), 0.0f);
}

}  // namespace
