// The store, chest reward, gem shortage, managers and ad bonus screens as the player uses them: clicks at screen
// points over a store built from a small configuration, purchases completed by the purchase listener at once and
// ads skipped by ad removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Core/Saving/SavingGame.h"
#include "Game/Purchasing/Bonuses/MoneyBonus.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/Purchases.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Game/Purchasing/UI/ChestRewardWindow.h"
#include "Game/Purchasing/UI/InGameStoreWindow.h"
#include "Game/Purchasing/UI/ManagersWindow.h"
#include "Game/Purchasing/UI/StoreOfferItems.h"
#include "Game/UI/Windows/Bonuses/AdBonusWindows.h"
#include "InterfaceScene.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/InAppPurchasing/PurchaseButton.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Application.h"
#include "engine/System/WallClock.h"
#include "engine/UI/Button.h"
#include "engine/UI/ScrollRect.h"
#include "game/Store/StoreTestSupport.h"

namespace {

using namespace Game::Purchasing::UI;
using Game::Purchasing::Data::PurchasesStateData;

class PerMinute : public Game::Purchasing::IProfitCalculator {
public:
    double Calculate(double minutes) const override { return minutes * 100.0; }
};

constexpr const char* Store = "Screens/StoreWindow";
constexpr const char* Content = "Screens/StoreWindow/Panel/List/Viewport/Content";
constexpr const char* Chest = "Screens/ChestRewardWindow";
constexpr const char* ChestList = "Screens/ChestRewardWindow/Panel/List/Viewport/Content";
constexpr const char* Shortage = "Screens/NotEnoughGemsWindow";
constexpr const char* Managers = "Screens/ManagersWindow";
constexpr const char* ManagerList = "Screens/ManagersWindow/Panel/List/Viewport/Content";

// Puts the slash in itself, so rest is a path below root with no leading slash.
std::string In(const char* root, const std::string& rest) {
    return std::string(root) + "/" + rest;
}

// Builds the store's state and binds it to the windows of the interface scene before each test.
// Tests act through clicks and read results from both the widgets and the state objects held here.
class StoreScreens : public ScreensTests::InterfaceScene {
protected:
    // TEST_F creates a fixture without arguments, so a test that needs another saved state uses a
    // derived fixture that passes it here.
    explicit StoreScreens(PurchasesStateData saved = {}) {
        // Member initializers have already run, so the clock exists. It is installed before the
        // ticker and the purchases are created, so nothing built below starts on real time.
        Engine::WallClock::SetCurrent(clock);
        Kelbo::Ads::Disabling::DisabledAds::ResetForTests();
        runtime.CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>()->SetActive(true);
        accrual = runtime.CreateObject("accrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>();
        // Kept by the fixture, so the state outlives the scene as it does in the game.
        kinds = &Keep<Game::Core::World::Visitors::VisitorStateCollection>(
            Game::Core::World::Visitors::Data::VisitorStateCollectionData{},
            std::vector{RewardTests::Kind(1, 3, 2, 1), RewardTests::Kind(2, 3, 4, 2)});
        purchases = &Keep<Game::Purchasing::Purchases>(saved, StoreTests::SmallStore(), accrual);
        // The accrual and the purchases need each other: Purchases takes the accrual's pointer
        // when it is built, and Init takes currencies and keys that live inside Purchases. The
        // accrual is therefore created empty and filled in only now.
        accrual->Init({&money, &gems, &reputation, &purchases->DisabledAds(), &purchases->Chests().FreeKeys(),
                       &kinds->Blueprints()},
                      std::make_unique<PerMinute>());
        // All the Bind calls come before the initialization pass at the end of this constructor,
        // so each Init runs on a component that already has its state.
        Get<InGameStoreWindow>(Store)->Bind({purchases, &gems});
        Get<ChestRewardWindow>(Chest)->Bind(purchases);
        Get<NotEnoughGemsSelector>("Screens/StoreScreens")->Bind(&purchases->Gems(), &gems);
        Get<ManagersWindow>(Managers)->Bind(&purchases->Managers());
        Get<FreeChestKeysChecker>("Screens/StoreScreens")->Bind(&purchases->Chests().FreeKeys());
        auto& bonuses = purchases->AdsBonuses();
        Get<Game::UI::Windows::MoneyBonusOfferChecker>("Screens/StoreScreens")->Bind(&bonuses.MoneyBonus());
        Get<Game::UI::Windows::MoneyBonusWindow>("Screens/MoneyBonusWindow")->Bind(&bonuses.MoneyBonus(), accrual);
        Get<Game::UI::Windows::TemporaryMoneyBonusWindow>("Screens/ProfitBonusWindow")
            ->Bind(&bonuses.TemporaryMoneyBonus());
        Get<Game::UI::Windows::TemporaryMoneyBonusDisplay>("Hud/ProfitBonusBadge")
            ->Bind(&bonuses.TemporaryMoneyBonus());
        // The cast result is used unchecked: the list must hold only components that implement
        // IThreadInitiation.
        for (Engine::Component* c : Game::Scenes::ThreadInitiationComponents(roots))
            dynamic_cast<Kelbo::Initialization::IThreadInitiation*>(c)->Init();
        Frame();
    }
    // The current clock is global, so it is cleared here and does not carry over into the next
    // test.
    ~StoreScreens() override { Engine::WallClock::SetCurrent(nullptr); }
    // As the player does: the heads-up display's store button.
    void OpenStore() {
        ClickAt("Hud/Menu/Store");
        Frame();
        Frame();
        // A failed ASSERT returns from this helper only; the calling test still runs its next
        // line.
        ASSERT_TRUE(Shown(Store));
    }
    void OpenManagers() {
        ClickAt("Hud/Menu/Managers");
        Frame();
        ASSERT_TRUE(Shown(Managers));
    }
    // An active object under an inactive parent counts as not shown.
    bool Shown(const std::string& path) const { return At(path)->ActiveInHierarchy(); }
    // Shown and not slid off the screen's right edge.
    bool OnScreen(const std::string& path) const {
        // Only the horizontal position of the object's click point is compared, and only with the
        // right edge. A button that has slid out stays active, so Shown alone would still report
        // it.
        return Shown(path) && PointOf(path).x < static_cast<float>(Engine::Screen::Width());
    }
    // The player scrolls the store page to its end.
    void ScrollStoreDown() {
        Get<Engine::ScrollRect>("Screens/StoreWindow/Panel/List")->SetVerticalNormalizedPosition(0.0f);
        Frame();
    }
    // For rows that may have been destroyed, where Shown would need the object to be there. Only
    // the parent is looked up by path, and its direct children are compared by name: for
    // "Content/Special" the parent is Content and the name is Special. The parent must exist.
    bool Exists(const std::string& path) const {
        Engine::GameObject* parent = At(path.substr(0, path.rfind('/')));
        for (Engine::GameObject* o : parent->Children())
            if (o->Name() == path.substr(path.rfind('/') + 1)) return true;
        return false;
    }
    // Wall clock and frames move on together.
    void Pass(double seconds) {
        // Time moves in quarter-second steps, with the clock advanced before the frame so that the
        // frame already sees the new time. A length that is not a multiple of 0.25 is rounded up:
        // 0.6 takes three steps, or 0.75 seconds.
        for (double t = 0; t < seconds; t += 0.25) {
            clock->AdvanceSeconds(0.25);
            Frame(0.25f);
        }
    }

    // Starting at noon UTC keeps a test within one day: the longest here passes about 50 minutes,
    // so a daily count is not renewed halfway.
    std::shared_ptr<Engine::FakeWallClock> clock =
        std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2026, 6, 1, 12, 0, 0}));
    // Gems and reputation refer to objects held through Keep. Their initializers run before the
    // constructor body, which hands their addresses to the accrual and the windows.
    Kelbo::Common::Currency::IntCurrency& gems = Keep<Kelbo::Common::Currency::IntCurrency>(0);
    Kelbo::Boosters::Currency::BoosterDoubleCurrency& reputation =
        Keep<Kelbo::Boosters::Currency::BoosterDoubleCurrency>(0.0);
    // None of these three pointers owns its object: the accrual is a component of a runtime
    // object, the other two are held through Keep. They are null until the constructor body sets
    // them.
    Game::Purchasing::Reward::RewardAccrual* accrual = nullptr;
    Game::Core::World::Visitors::VisitorStateCollection* kinds = nullptr;
    Game::Purchasing::Purchases* purchases = nullptr;
};

// A saved state that differs from the default only in ad removal being bought already.
PurchasesStateData AdsRemoved() {
    PurchasesStateData saved;
    saved.DisabledAds.IsPurchased = true;
    return saved;
}

TEST_F(StoreScreens, AGemPackIsGrantedAtOnceAndRealMoneyPricesShowDashes) {
    OpenStore();
    EXPECT_EQ(TextAt(In(Content, "Gems/StoreGemPackRow1/Count")), "450");
    EXPECT_EQ(TextAt(In(Content, "Gems/StoreGemPackRow1/Buy/Price")), "-----");
    EXPECT_EQ(TextAt(In(Content, "Special/StoreAdRemovalRow0/Buy/Price")), "-----");
    ClickAt(In(Content, "Gems/StoreGemPackRow1/Buy"));
    // The balance starts at 0, so the whole 450 comes from this one pack.
    EXPECT_EQ(gems.Value(), 450);
}

TEST_F(StoreScreens, AChestPackShowsItsRewardsAndTheContinueControlHalfASecondLater) {
    gems.Set(100);
    OpenStore();
    EXPECT_EQ(TextAt(In(Content, "Chests/StoreChestRow0/Name")), "offer.1");
    ClickAt(In(Content, "Chests/StoreChestRow0/Buy"));
    // The chest costs 60 gems: 100 less 60 leaves 40.
    EXPECT_EQ(gems.Value(), 40);
    ASSERT_TRUE(Shown(Chest));
    EXPECT_TRUE(Shown(In(ChestList, "ChestVisitorRow0")));
    EXPECT_EQ(TextAt(In(ChestList, "ChestVisitorRow0/Cards/Count")), "1");
    // The row number counts through the whole list, not per kind of reward: the visitor is row 0,
    // so the reputation is row 1.
    EXPECT_EQ(TextAt(In(ChestList, "ChestReputationRow1/Count")), "250");
    EXPECT_FALSE(Shown(In(Chest, "Panel/Continue")));
    // The control is checked after about 0.25 and 0.75 seconds, on either side of the half second,
    // so the result does not hang on which frame reaches the exact moment.
    Pass(0.25);
    EXPECT_FALSE(Shown(In(Chest, "Panel/Continue")));
    Pass(0.5);
    ASSERT_TRUE(Shown(In(Chest, "Panel/Continue")));
    ClickAt(In(Chest, "Panel/Continue"));
    Frame();
    EXPECT_FALSE(Shown(Chest));
    EXPECT_FALSE(Exists(In(ChestList, "ChestVisitorRow0"))) << "the next opening starts empty";
}

TEST_F(StoreScreens, TooFewGemsOfferTheFirstPackThatCoversTheShortfall) {
    struct Case {
        int gems;
        const char* row;
        const char* pack;  // the pop-up's count, or null for none
    };
    // The first chest costs 60, so 10 gems fall 50 short and the pack of 80 is enough. The second
    // is offered 450 with no gems at all, because its price is more than 80 would cover.
    const Case cases[] = {{10, "StoreChestRow0", "80"}, {0, "StoreChestRow1", "450"}};
    OpenStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // Set anew in each pass, since the pack bought in the pass before stays in the balance.
        gems.Set(c.gems);
        ClickAt(In(Content, std::string("Chests/") + c.row + "/Buy"));
        EXPECT_FALSE(Shown(Chest)) << "nothing is bought";
        ASSERT_TRUE(Shown(Shortage));
        EXPECT_EQ(TextAt(In(Shortage, "Panel/Pack/Count")), c.pack);
        ClickAt(In(Shortage, "Panel/Buy"));
        EXPECT_FALSE(Shown(Shortage));
        // Buying the pack does not go on to buy the chest: the first case ends with 10 + 80 = 90
        // gems, although the chest costs only 60.
        EXPECT_EQ(gems.Value(), c.gems + std::stoi(c.pack));
    }
    // No pack covers a shortfall of 1000.
    gems.Set(0);
    EXPECT_FALSE(gems.TrySpend(1000));
    EXPECT_FALSE(Shown(Shortage));
}

// The saved state is fixed by the fixture's type, because TEST_F cannot pass constructor
// arguments.
class StoreScreensAdsRemoved : public StoreScreens {
protected:
    StoreScreensAdsRemoved() : StoreScreens(AdsRemoved()) {}
};

// Each round opens one chest and then clicks again during the pause, which must change nothing.
// With five chests a day the count goes from 4 after the first round to 0 after the fifth.
TEST_F(StoreScreensAdsRemoved, TheFreeChestOpensOnlyWhileNoPauseRunsAndChestsAreLeft) {
    OpenStore();
    EXPECT_FALSE(Exists(In(Content, "Special"))) << "ad removal is already bought";
    auto& chest = purchases->Chests().FreeTrainChest();
    const std::string watch = In(Content, "Chests/FreeChest/Watch");
    for (int opened = 1; opened <= 5; ++opened) {
        SCOPED_TRACE(opened);
        ClickAt(watch);
        ASSERT_TRUE(Shown(Chest));
        EXPECT_EQ(chest.ChestsLeftCount(), 5 - opened);
        // Closed through the component, as the continue control appears only half a second after
        // opening.
        Get<Kelbo::UI::Windows::Window>(Chest)->Close();
        Frame();
        EXPECT_FALSE(Get<Engine::Button>(watch)->Interactable()) << "the pause runs";
        EXPECT_TRUE(Shown(In(Content, "Chests/FreeChest/Wait")));
        // The click still lands on the button's screen point, so this checks that the press itself
        // is refused and not only that the button looks disabled.
        ClickAt(watch);
        EXPECT_FALSE(Shown(Chest));
        EXPECT_EQ(chest.ChestsLeftCount(), 5 - opened);
        // Long enough for the pause to end. It also runs after the fifth chest, so the button
        // found disabled below the loop is held back by the empty count and not by a pause.
        Pass(601);
    }
    EXPECT_FALSE(Get<Engine::Button>(watch)->Interactable()) << "no chest is left today";
    ClickAt(watch);
    EXPECT_FALSE(Shown(Chest));
}

TEST_F(StoreScreens, AKeyOpensTheFreeChestAndTheKeysLookFollowsTheKeys) {
    OpenStore();
    const std::string key = In(Content, "Chests/FreeChest/Key");
    EXPECT_FALSE(Shown(key));
    EXPECT_FALSE(Shown("Screens/StoreWindow/Panel/Header/Keys"));
    // The key is added to the state while the store is already open, so the window has to follow
    // the change without being reopened.
    purchases->Chests().FreeKeys().Add(1);
    Frame();
    ASSERT_TRUE(Shown(key));
    EXPECT_FALSE(Shown(In(Content, "Chests/FreeChest/Watch")));
    EXPECT_TRUE(Shown("Screens/StoreWindow/Panel/Header/Keys"));
    ClickAt(key);
    EXPECT_TRUE(Shown(Chest));
    EXPECT_EQ(purchases->Chests().FreeKeys().Value(), 0);
    EXPECT_EQ(purchases->Chests().FreeTrainChest().ChestsLeftCount(), 5) << "a key chest is not an ad chest";
    EXPECT_FALSE(Shown(key));
    EXPECT_FALSE(Shown("Screens/StoreWindow/Panel/Header/Keys"));
}

// The row is destroyed once ad removal is bought, so it must stop listening to Purchased before
// then; otherwise the second purchase would call into a freed object.
TEST_F(StoreScreens, AdRemovalBoughtLeavesThePageAndALaterRemovalReachesNoFreedRow) {
    OpenStore();
    // Kept only as an address to ask HasReceiver about. The row is gone by the last such call, so
    // the pointer must never be dereferenced.
    const void* row = Get<DisableAdsOfferItem>(In(Content, "Special/StoreAdRemovalRow0"));
    // Without this check the later answer of false would also be given for a row that had never
    // listened.
    ASSERT_TRUE(purchases->DisabledAds().Purchased.HasReceiver(row));
    ClickAt(In(Content, "Special/StoreAdRemovalRow0/Buy"));
    EXPECT_TRUE(purchases->DisabledAds().IsPurchased());
    // The purchase counts at once, but the section is looked for only after a frame has removed
    // it.
    Frame();
    EXPECT_FALSE(Exists(In(Content, "Special")));
    EXPECT_FALSE(purchases->DisabledAds().Purchased.HasReceiver(row)) << "the row let go of ad removal";
    purchases->DisabledAds().Purchase();  // ad removal again, as a reward
    Frame();
}

TEST_F(StoreScreens, AManagerBoughtInEitherWindowCanBeBoughtInNeither) {
    auto* managersWindow = Get<ManagersWindow>(Managers);
    // The metrics stay empty until the window is first opened.
    EXPECT_EQ(TextAt(In(Managers, "Panel/Metrics/Profit")), "");
    OpenManagers();
    EXPECT_EQ(TextAt(In(Managers, "Panel/Metrics/Profit")), "Profit bonus: +0%");
    EXPECT_EQ(TextAt(In(Managers, "Panel/Metrics/Offline")), "Extra offline time: 0 h");
    EXPECT_EQ(TextAt(In(ManagerList, "ManagerRow0/Profit")), "+25% station profit");
    managersWindow->Close();
    Frame();

    // Station master (order 1) from the store.
    OpenStore();
    // Clicks go to screen points, so a row further down the page has to be scrolled into view
    // before it can be pressed.
    ScrollStoreDown();
    ClickAt(In(Content, "Managers/StoreManagerRow0/Buy"));
    Frame();
    EXPECT_FALSE(Exists(In(Content, "Managers/StoreManagerRow0")));
    Get<InGameStoreWindow>(Store)->Close();
    Frame();
    // The window was last opened before the purchase, so it must take up a manager hired
    // elsewhere.
    OpenManagers();
    EXPECT_TRUE(Shown(In(ManagerList, "ManagerRow0/Hired")));
    EXPECT_FALSE(Shown(In(ManagerList, "ManagerRow0/Buy")));
    EXPECT_FALSE(Get<Kelbo::InAppPurchasing::PurchaseButton>(In(ManagerList, "ManagerRow0/Buy"))->Enabled());
    EXPECT_EQ(TextAt(In(Managers, "Panel/Metrics/Profit")), "Profit bonus: +25%");
    EXPECT_EQ(TextAt(In(Managers, "Panel/Metrics/Offline")), "Extra offline time: 1 h");

    // The other two from the managers window: the store's section goes with the last.
    ClickAt(In(ManagerList, "ManagerRow1/Buy"));
    // A hired manager keeps its row in this list, unlike in the store, so the numbers 1 and 2
    // still mean the other two managers after each purchase.
    ClickAt(In(ManagerList, "ManagerRow2/Buy"));
    Frame();
    EXPECT_TRUE(Shown(In(ManagerList, "ManagerRow2/Hired")));
    EXPECT_EQ(TextAt(In(Managers, "Panel/Metrics/Profit")), "Profit bonus: +175%");
    // The store window is closed at this point, and its section must go all the same.
    EXPECT_FALSE(Exists(In(Content, "Managers")));
    const double profit = purchases->Managers().ProfitBonus().Value();
    // All three managers are hired by now, so this is a repeat purchase, and the bonus must stay
    // at the value read just before.
    purchases->Managers().GetItem(1)->Purchase();
    EXPECT_DOUBLE_EQ(purchases->Managers().ProfitBonus().Value(), profit) << "a second purchase applies nothing";
}

// With ad removal saved, pressing Take or Watch gives the bonus straight away.
class AdBonusScreens : public StoreScreens {
protected:
    AdBonusScreens() : StoreScreens(AdsRemoved()) {}
};

TEST_F(AdBonusScreens, TheMoneyBonusComesEveryTwoMinutesAfterATakeAndAMinuteAfterARefusal) {
    const char* side = "Hud/MoneyBonusSide/Open";
    const char* window = "Screens/MoneyBonusWindow";
    EXPECT_FALSE(OnScreen(side)) << "not ready in the first minute";
    // The offer is looked for at 59 and 61 seconds, just before and just after the first minute
    // ends.
    Pass(59);
    EXPECT_FALSE(OnScreen(side));
    Pass(2);
    ASSERT_TRUE(OnScreen(side));
    ClickAt(side);
    ASSERT_TRUE(Shown(window));
    const double reward = Get<Game::UI::Windows::MoneyBonusWindow>(window)->Reward();
    EXPECT_GT(reward, 0.0);
    // The expected text comes from the same converter the game uses, so this checks which sum is
    // shown and not how numbers are written.
    EXPECT_EQ(TextAt(In(window, "Panel/Sum/Money")),
              Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(reward, 0));
    const double before = money.Value();
    ClickAt(In(window, "Panel/Take"));
    EXPECT_FALSE(Shown(window));
    EXPECT_DOUBLE_EQ(money.Value(), before + reward);
    // Counted from the take, the checks fall at about 1, 119 and 122 seconds, which brackets the
    // two-minute wait.
    Pass(1);
    EXPECT_FALSE(OnScreen(side));
    Pass(118);
    EXPECT_FALSE(OnScreen(side));
    Pass(3);
    ASSERT_TRUE(OnScreen(side));

    ClickAt(side);
    ClickAt(In(window, "Panel/Header/Close"));
    // Closing the window pays nothing: the balance is still the one left by the take.
    EXPECT_DOUBLE_EQ(money.Value(), before + reward);
    // Counted from the refusal, the checks fall at about 2 and 62 seconds. The offer is back after
    // a minute, where a take would have kept it away for two.
    Pass(2);
    EXPECT_FALSE(OnScreen(side));
    Pass(60);
    EXPECT_TRUE(OnScreen(side));
}

TEST_F(AdBonusScreens, EachAdInTheDoubleProfitWindowAddsTwentyMinutes) {
    const char* badge = "Hud/ProfitBonusBadge";
    const char* window = "Screens/ProfitBonusWindow";
    // The autosave, without a game to write: it only records the request.
    auto* saving = runtime.CreateObject("saving")->AddComponent<Game::Core::Saving::SavingGame>(nullptr, nullptr);
    // The assertion after this frame makes sure the component created here is the one reached
    // through Instance, since the save request is read from it below.
    Frame();
    ASSERT_EQ(Game::Core::Saving::SavingGame::Instance(), saving);
    EXPECT_TRUE(Shown(std::string(badge) + "/Hint"));
    ClickAt(badge);
    ASSERT_TRUE(Shown(window));
    EXPECT_EQ(TextAt(In(window, "Panel/Per/Minutes")), "20");
    EXPECT_TRUE(Shown(In(window, "Panel/Idle")));
    // Checked before the first ad, so that the request seen afterwards can only come from watching
    // it.
    EXPECT_FALSE(saving->IsSavingRequired());
    ClickAt(In(window, "Panel/Watch"));
    EXPECT_TRUE(saving->IsSavingRequired()) << "the bonus is saved at once";
    ClickAt(In(window, "Panel/Watch"));
    EXPECT_TRUE(Shown(window)) << "the window stays open";
    auto& timer = purchases->AdsBonuses().TemporaryMoneyBonus().Timer();
    EXPECT_TRUE(timer.IsActive());
    // Two ads of 20 minutes add up instead of restarting the timer: 2 x 20 x 60 = 2400 seconds.
    // The tolerance of one second leaves room for time that runs between the clicks.
    EXPECT_NEAR(timer.LeftTime(), 2400, 1);
    EXPECT_TRUE(Shown(In(window, "Panel/Running")));
    // The badge shows its hint while no bonus runs and the time left while one does.
    EXPECT_TRUE(Shown(std::string(badge) + "/Left"));
}

}  // namespace
