// The interstitial countdown panel: its period, its two-second countdown, and ad removal stopping it.
#include <gtest/gtest.h>

#include <memory>

#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Ads/InterstitialAdLauncher.h"
#include "Kelbo/Ads/UI/InterstitialAdTime.h"
#include "engine/Core/Runtime.h"
#include "support/SimulatedRun.h"
#include "engine/UI/Text.h"

namespace {

using Kelbo::Ads::InterstitialAdLauncher;
using Kelbo::Ads::Disabling::DisabledAds;
using Kelbo::Ads::UI::InterstitialAdTime;

// Steps simulated time and reads the panel's visibility and text at exact moments. The launcher
// counts up to 150 s, shows the panel for a two-second countdown, and counts again from zero once
// the panel has gone. Each test creates the ad-removal object before Build(), so it is there when
// the launcher starts, and a purchase switches the launcher off.
class InterstitialTest : public ::testing::Test {
protected:
    InterstitialTest() { DisabledAds::ResetForTests(); }
    ~InterstitialTest() override { DisabledAds::ResetForTests(); }

    void Build(bool isActive = true) {
        panelObject = runtime.CreateObject("countdown");
        text = runtime.CreateObject("time", panelObject)->AddComponent<Engine::Text>();
        panel = panelObject->AddComponent<InterstitialAdTime>(text);
        panelObject->SetActive(false);
        // The launcher lives on an object of its own, because it must go on counting while the
        // panel's object is inactive.
        launcher = runtime.CreateObject("launcher")
                       ->AddComponent<InterstitialAdLauncher>(panel, InterstitialAdLauncher::DefaultAdInterval, isActive);
    }
    // Whole seconds in quarter-second frames.
    void Run(double seconds) { run.Run(seconds); }
    bool Shown() const { return panelObject->ActiveSelf(); }

    // Declared before the run, so it is destroyed after the runtime and the components in it.
    std::unique_ptr<DisabledAds> disabledAds;
    TestSupport::SimulatedRun run{{.delta = 0.25}};
    // Bound to a member of run, so it must stay declared after it.
    Engine::Runtime& runtime = run.runtime;
    Engine::GameObject* panelObject = nullptr;
    Engine::Text* text = nullptr;
    InterstitialAdTime* panel = nullptr;
    InterstitialAdLauncher* launcher = nullptr;
};

TEST_F(InterstitialTest, ShownEvery150sCountingDownTwoThenOne) {
    disabledAds = std::make_unique<DisabledAds>(Kelbo::Ads::Disabling::DisabledAdsStateData{false, 0});
    Build();
    // 149.75 s is 599 frames of 0.25 s; the next frame is the 600th and reaches 150 s exactly.
    Run(149.75);
    EXPECT_FALSE(Shown());
    Run(0.25);
    ASSERT_TRUE(Shown());
    EXPECT_TRUE(launcher->IsLoaded());
    EXPECT_EQ(text->GetText(), "2");
    Run(1.0);
    EXPECT_EQ(text->GetText(), "1");
    Run(1.0);
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(launcher->IsLoaded());
    // The text is back at its starting value when the panel hides, ready for the next countdown.
    EXPECT_EQ(text->GetText(), "2");
    // Counted again from 0 once the panel went.
    Run(149.5);
    EXPECT_FALSE(Shown());
    Run(0.5);
    EXPECT_TRUE(Shown());
}

TEST_F(InterstitialTest, ALauncherSwitchedOffInTheSceneNeverShows) {
    disabledAds = std::make_unique<DisabledAds>(Kelbo::Ads::Disabling::DisabledAdsStateData{false, 0});
    Build(false);
    Run(400.0);
    EXPECT_FALSE(Shown());
    // Zero shows that the launcher does not count at all, as opposed to counting without showing.
    EXPECT_FLOAT_EQ(launcher->CurrentInterval(), 0.0f);
}

TEST_F(InterstitialTest, AdRemovalStopsTheCountdown) {
    disabledAds = std::make_unique<DisabledAds>(Kelbo::Ads::Disabling::DisabledAdsStateData{false, 0});
    Build();
    Run(100.0);
    disabledAds->Purchase();
    EXPECT_FALSE(launcher->IsActive());
    Run(400.0);
    EXPECT_FALSE(Shown());
}

TEST_F(InterstitialTest, AdRemovalBoughtWhileTheCountdownShowsTakesItDownAtOnce) {
    disabledAds = std::make_unique<DisabledAds>(Kelbo::Ads::Disabling::DisabledAdsStateData{false, 0});
    Build();
    // One second into the countdown the text reads "1", so the "2" checked after the purchase
    // comes from a reset.
    Run(151.0);
    ASSERT_TRUE(Shown());
    disabledAds->Purchase();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(text->GetText(), "2");
    // The launcher must also stop listening to the panel it took down.
    EXPECT_EQ(panel->Ready.Count(), 0u);
    Run(400.0);
    EXPECT_FALSE(Shown());
}

TEST_F(InterstitialTest, AlreadyRemovedAdsNeverShowTheCountdown) {
    disabledAds = std::make_unique<DisabledAds>(Kelbo::Ads::Disabling::DisabledAdsStateData{true, 0});
    Build();
    Run(400.0);
    EXPECT_FALSE(Shown());
}

}  // namespace
