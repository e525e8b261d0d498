// The watch-ad button: coupon, ad removal or rewarded ad, the looks it shows, and the ad-removal state.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Kelbo/Ads/Disabling/DisabledAdsState.h"
#include "Kelbo/Ads/UI/AdsButtonsState.h"
#include "Kelbo/Analytics/AdsAnalytics.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "kelbo/Ads/AdsTestScene.h"
#include "engine/Services/FakeAnalytics.h"
#include "kelbo/Common/EventRecorder.h"

namespace {

using AdsTest::AdsFixture;
using AdsTest::AdsScene;
using AdsTest::ScriptedNetwork;
using Kelbo::Ads::Disabling::DisabledAds;
using Kelbo::Ads::Disabling::DisabledAdsState;
using Kelbo::Ads::Disabling::DisabledAdsStateData;
using Kelbo::Ads::UI::AdsButtonsState;
using KelboTests::EventRecorder;
using KelboTests::Lines;

// Presses a watch button in a test scene and checks what Watched reports, how many coupons are
// left and which panel shows. Build makes the scripted ad network, the ad-removal state and the
// button, and has to run before a test uses those members. A test then sets network->ready,
// presses and ends a pending ad with Finish; Watched carries true for a finished ad and false when
// a coupon or ad removal pays. RecordingLocalized takes the place of the description texts, so
// that a test can read back what was set.
class RecordingLocalized : public Kelbo::Localization::Localized::Localized {
public:
    using Localized::SetValue;
    // Keeps the last text and does not call the base. On its own this override would hide any
    // other SetValue of the base, hence the using declaration.
    void SetValue(const std::string& value) override { shown = value; }
    std::string shown;
};

class AdsButtonsStateTest : public AdsFixture {
protected:
    // DisabledAds has to exist before the button is added: the button is not given it as an
    // argument, yet shows the matching look at once. The parameters go into DisabledAdsStateData
    // the other way round, so Build(1, true) makes {true, 1}.
    void Build(int coupons, bool removed) {
        network = scene.AddNetwork<ScriptedNetwork>();
        scene.Build();
        disabledAds = std::make_unique<DisabledAds>(DisabledAdsStateData{removed, coupons});
        buttonObject = scene.runtime.CreateObject("watch ad");
        AdsButtonsState::Looks looks;
        looks.adsPanel = Panel("ads");
        looks.couponsPanel = Panel("coupons");
        looks.freeAdsPanel = Panel("free");
        looks.adsDescription = Description();
        looks.couponsDescription = Description();
        looks.freeAdsDescription = Description();
        watchButton = scene.runtime.CreateObject("button", buttonObject)->AddComponent<Engine::Button>();
        button = buttonObject->AddComponent<AdsButtonsState>(looks, watchButton);
        events.Listen(button->Watched(), "Watched");
    }
    Engine::GameObject* Panel(const std::string& name) {
        Engine::GameObject* panel = scene.runtime.CreateObject(name, buttonObject);
        panels.push_back(panel);
        return panel;
    }
    RecordingLocalized* Description() {
        descriptions.push_back(scene.runtime.CreateObject("description", buttonObject)->AddComponent<RecordingLocalized>());
        return descriptions.back();
    }
    // The names of the looks shown.
    std::string Shown() const {
        // ActiveSelf ignores the parent, so the look can be read while buttonObject is hidden. Two
        // panels on at once would give a text such as ads+free and fail the comparison.
        std::string shown;
        for (const Engine::GameObject* panel : panels)
            if (panel->ActiveSelf()) shown += (shown.empty() ? "" : "+") + panel->Name();
        return shown;
    }
    int Coupons() const { return disabledAds->AdsCoupons().Value(); }

    AdsScene scene;
    std::unique_ptr<DisabledAds> disabledAds;
    ScriptedNetwork* network = nullptr;
    Engine::GameObject* buttonObject = nullptr;
    Engine::Button* watchButton = nullptr;
    AdsButtonsState* button = nullptr;
    std::vector<Engine::GameObject*> panels;
    std::vector<RecordingLocalized*> descriptions;
    EventRecorder events;
};

struct PressCase {
    const char* name;
    int coupons;
    bool removed;
    bool adReady;
    const char* shownBefore;
    Lines watched;  // after the press and, for a shown ad, after it was watched to the end
    int couponsLeft;
    const char* shownAfter;
};

class WatchAdsPress : public AdsButtonsStateTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(WatchAdsPress, OnePressEndsInTheRightWatched) {
    const PressCase& c = GetParam();
    Build(c.coupons, c.removed);
    network->ready = c.adReady;
    EXPECT_EQ(Shown(), c.shownBefore);
    watchButton->Press();
    if (network->pending) {
        EXPECT_TRUE(events.lines.empty()) << "Watched(true) only once the ad has finished";
        network->Finish();
    }
    scene.Run(11.0);  // past any wait for an ad
    EXPECT_EQ(events.Take(), c.watched);
    EXPECT_EQ(Coupons(), c.couponsLeft);
    EXPECT_EQ(Shown(), c.shownAfter);
    // The network is asked once in the AdWatched row and not at all in the others, even where an
    // ad was ready.
    EXPECT_EQ(network->showRequests, c.watched == Lines{"Watched(true)"} ? 1 : 0);
}

// Ad removal decides the look ahead of coupons, but a press still uses up a coupon: with ads
// removed and 1 coupon the look is free, the count goes from 1 to 0 and Watched(false) follows. Of
// 2 coupons one is left, so the coupons look stays. The row names become part of the test names
// and must be unique, without spaces.
INSTANTIATE_TEST_SUITE_P(
    Decisions, WatchAdsPress,
    ::testing::Values(PressCase{"AdWatched", 0, false, true, "ads", {"Watched(true)"}, 0, "ads"},
                      PressCase{"NoAdReady", 0, false, false, "ads", {}, 0, "ads"},
                      PressCase{"CouponInsteadOfAnAd", 1, false, true, "coupons", {"Watched(false)"}, 0, "ads"},
                      PressCase{"OneOfTwoCoupons", 2, false, true, "coupons", {"Watched(false)"}, 1, "coupons"},
                      PressCase{"AdsRemoved", 0, true, true, "free", {"Watched(false)"}, 0, "free"},
                      PressCase{"AdsRemovedStillSpendsACoupon", 1, true, true, "free", {"Watched(false)"}, 0, "free"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsButtonsStateTest, TheLooksFollowAdRemovalAndCouponsWhileShown) {
    Build(0, false);
    EXPECT_EQ(Shown(), "ads");
    disabledAds->AdsCoupons().Add(1);
    EXPECT_EQ(Shown(), "coupons");
    // The purchase wins over the coupon that is still held.
    disabledAds->Purchase();
    EXPECT_EQ(Shown(), "free");
}

TEST_F(AdsButtonsStateTest, AHiddenButtonCatchesUpWhenShownAgain) {
    Build(0, false);
    buttonObject->SetActive(false);
    // A hidden button is not subscribed, so this coupon leaves the old look in place until the
    // button is shown and reads the state again.
    disabledAds->AdsCoupons().Add(1);
    EXPECT_EQ(Shown(), "ads");
    buttonObject->SetActive(true);
    EXPECT_EQ(Shown(), "coupons");
    EXPECT_EQ(disabledAds->Purchased.Count(), 1u);
    buttonObject->SetActive(false);
    EXPECT_EQ(disabledAds->Purchased.Count(), 0u);
    EXPECT_EQ(disabledAds->AdsCoupons().AvailableChanged.Count(), 0u);
}

TEST_F(AdsButtonsStateTest, AnAdFinishingAfterTheButtonIsGonePaysNobody) {
    Build(0, false);
    network->ready = true;
    watchButton->Press();
    ASSERT_TRUE(network->pending);
    // Destroyed while the ad is still pending. A frame passes before Finish, which then must not
    // raise Watched for the button that is gone.
    Engine::Destroy(buttonObject);
    scene.runtime.Step(0.25f);
    network->Finish();
    EXPECT_TRUE(events.lines.empty());
}

TEST_F(AdsButtonsStateTest, SetDescriptionReachesTheThreeLooks) {
    Build(0, false);
    button->SetDescription("Open for free");
    // Just the ads look is on here, so the text has to reach the two hidden looks as well.
    for (const RecordingLocalized* description : descriptions) EXPECT_EQ(description->shown, "Open for free");
}

TEST_F(AdsButtonsStateTest, DisabledAdsStateTurnsOnWhenAdRemovalIsBought) {
    Build(0, false);
    auto* state = scene.runtime.CreateObject("removed")->AddComponent<DisabledAdsState>();
    EXPECT_FALSE(state->IsOn());
    EventRecorder changes;
    changes.Listen(state->Changed(), "Changed");
    disabledAds->Purchase();
    // The second purchase must not raise Changed again; the state drops its subscription once it
    // is on.
    disabledAds->Purchase();
    EXPECT_TRUE(state->IsOn());
    EXPECT_EQ(changes.Take(), (Lines{"Changed(true)"}));
    EXPECT_FALSE(disabledAds->Purchased.HasReceiver(state));
}

TEST_F(AdsButtonsStateTest, DisabledAdsStateIsOnAtOnceWhenAlreadyBought) {
    Build(0, true);
    auto* state = scene.runtime.CreateObject("removed")->AddComponent<DisabledAdsState>(false);
    EXPECT_TRUE(state->IsOn());
    EXPECT_FALSE(disabledAds->Purchased.HasReceiver(state));
}

TEST_F(AdsButtonsStateTest, AnalyticsOfThePlacementTellAWatchedAdFromACoupon) {
    auto analytics = std::make_shared<Engine::FakeAnalytics>();
    Engine::Services::SetAnalytics(analytics);
    Build(1, false);
    buttonObject->AddComponent<Kelbo::Analytics::AdsAnalytics>(button, "x2");
    // Ready before both presses: the first still uses the coupon, the second finds none left and
    // shows the ad. Each payment gives two events, a total and one for the placement.
    network->ready = true;
    watchButton->Press();  // the coupon pays
    watchButton->Press();  // an ad pays
    network->Finish();
    std::vector<std::string> names;
    for (const auto& entry : analytics->Events()) {
        EXPECT_EQ(entry.parameter, entry.name);
        EXPECT_EQ(entry.value, 1);
        names.push_back(entry.name);
    }
    EXPECT_EQ(names, (Lines{"free_ads_total_watched", "free_ads_x2", "ads_total_watched", "ads_x2"}));
}

}  // namespace
