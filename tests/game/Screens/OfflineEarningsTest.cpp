// The offline earnings offer and window, and the rate-the-game window, as the player meets them: coming back
// after time away, collecting (more with an ad coupon or for gems), and rating the game.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Game/Core/OfflineEarnings.h"
#include "Game/Core/SystemInfo.h"
#include "Game/Core/TutorialInfo.h"
#include "Game/Purchasing/Bonuses/TemporaryMoneyBonus.h"
#include "Game/Purchasing/IProfitCalculator.h"
#include "Game/Purchasing/Offers/Common/StartingOfferCreator.h"
#include "Game/UI/OfflineEarningsOffer.h"
#include "Game/UI/RateGameObserver.h"
#include "Game/UI/Windows/Offline/OfflineEarningsWindow.h"
#include "Game/UI/Windows/Rate/RateGameWindow.h"
#include "InterfaceScene.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Initialization/Initializer.h"
#include "Kelbo/PauseGame.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/Time/TimeConvertor.h"
#include "engine/Core/Application.h"
#include "engine/System/WallClock.h"
#include "engine/UI/Image.h"

namespace {

using Game::UI::Windows::OfflineEarningsWindow;
using Game::UI::Windows::RateGameWindow;
using Kelbo::UI::Windows::StateWindow;

// 100 money a minute of play.
class PerMinute : public Game::Purchasing::IProfitCalculator {
public:
    // Linear, so a test can work out a sum by hand: 10 minutes give 1000, and the 0.5 multiplier
    // turns that into the 500 seen in the tests below.
    double Calculate(double minutes) const override { return minutes * 100.0; }
};

constexpr const char* Offline = "Screens/OfflineEarningsWindow";
constexpr const char* OfflinePanel = "Screens/OfflineEarningsWindow/Panel";
constexpr const char* Rate = "Screens/RateGameWindow";

// Sets up the offer and the window around one shared OfflineEarnings, with the scene's money and a
// gem balance of zero. The coupon count is a constructor argument because the ads state is built
// here, before a test body runs.
class OfflineScreens : public ScreensTests::InterfaceScene {
protected:
    explicit OfflineScreens(int coupons = 0) {
        // The fake clock goes in before anything is bound or initialised, so that code reading
        // WallClock sees the time the test sets.
        Engine::WallClock::SetCurrent(clock);
        // Called before a new instance is made and again in the destructor, so that the coupons of
        // one test do not carry over into the next.
        Kelbo::Ads::Disabling::DisabledAds::ResetForTests();
        disabledAds = std::make_unique<Kelbo::Ads::Disabling::DisabledAds>(
            Kelbo::Ads::Disabling::DisabledAdsStateData{false, coupons});
        pause = runtime.CreateObject("pause")->AddComponent<Kelbo::PauseGame>();
        window = Get<OfflineEarningsWindow>(Offline);
        offer = Get<Game::UI::OfflineEarningsOffer>("Screens/StartingOffers/OfflineEarnings");
        // Bind comes before Init for the window and for the offer alike. Both get the same
        // offlineEarnings object, so a test that swaps it has to bind both again.
        window->Bind({&offlineEarnings, &gems, &money});
        window->Init();
        offer->Bind({&systemInfo, &tutorial, &offlineEarnings, &calculator, pause});
        offer->Init();
        // Counting the closings lets a test tell an offer that gave way at once from one that is
        // still waiting for the player.
        closed = offer->Closed().Add([this] { ++offerClosings; });
    }
    ~OfflineScreens() override {
        // The handler captures this, so it has to go before the fixture's members do.
        offer->Closed().Remove(closed);
        Engine::WallClock::SetCurrent(nullptr);
        Kelbo::Ads::Disabling::DisabledAds::ResetForTests();
    }
    // The game was last saved this many seconds before now.
    void SavedAgo(double seconds) {
        // The seconds are negated to step back from the fake now: SavedAgo(600) at 12:00:00 stores
        // 11:50:00, converted to the file time that DateSaved holds.
        const Engine::Instant saved =
            Engine::WallClock::AddSaturating(clock->NowUtc(), -Engine::WallClock::FromSeconds(seconds));
        systemInfo.DateSaved = Engine::WallClock::ToFileTime(saved);
    }
    // The game scene has initialised: the start-up offers begin.
    void StartRun() {
        Kelbo::Initialization::Initializer::Initialized.Raise();
        // The window is looked for only after a frame has run on from the event.
        Frame();
    }
    // Plays one whole pause. The clock must move between the two calls, since the absence is the
    // time from the pause's start to its end; moved before or after them, it would be no absence
    // at all.
    void Away(double seconds) {
        pause->OnApplicationPause(true);
        clock->AdvanceSeconds(seconds);
        pause->OnApplicationPause(false);
        Frame();
    }
    // Asks for the whole chain of parents, so an active child of a closed window does not count as
    // shown.
    bool Shown(const char* path) const { return At(path)->ActiveInHierarchy(); }

    // Default member initialisers run before the constructor body, which is why the constructor
    // can already hand this clock to WallClock.
    std::shared_ptr<Engine::FakeWallClock> clock =
        std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2026, 6, 1, 12, 0, 0}));
    Kelbo::Common::Currency::IntCurrency& gems = Keep<Kelbo::Common::Currency::IntCurrency>(0);
    Game::Core::OfflineEarnings& offlineEarnings =
        Keep<Game::Core::OfflineEarnings>(Game::Core::Data::OfflineEarningsStateData{});
    Game::Core::SystemInfo& systemInfo = Keep<Game::Core::SystemInfo>(Game::Core::Data::SystemInfoStateData{});
    // The tutorial counts as done by default, because the offer is held back until it is; the
    // table test below turns it off for one case.
    Game::Core::TutorialInfo& tutorial = Keep<Game::Core::TutorialInfo>(Game::Core::Data::TutorialInfoStateData{true});
    PerMinute calculator;
    std::unique_ptr<Kelbo::Ads::Disabling::DisabledAds> disabledAds;
    Kelbo::PauseGame* pause = nullptr;
    OfflineEarningsWindow* window = nullptr;
    Game::UI::OfflineEarningsOffer* offer = nullptr;
    Engine::EventToken closed{};
    // Grows over the whole test, so the tests with several steps compare it with a value noted
    // beforehand.
    int offerClosings = 0;
};

// Runs the start-up offer through a table of absences. The lower limit is a minute and the upper
// one an hour: 59.9 s bring nothing, while 3 days, or 4320 minutes, are paid as 60.
TEST_F(OfflineScreens, AtStartUpTheAbsenceIsOfferedOnlyWhenThereIsOneWorthPaying) {
    struct Case {
        const char* what;
        double savedAgo;  // seconds; negative: never saved
        bool tutorialDone;
        bool shown;
        // The minutes expected to be paid, after the hour's limit; not read for the cases that
        // show no window.
        double minutes;
    };
    const Case cases[] = {
        {"never saved", -1, true, false, 0},
        {"saved 30 s ago", 30, true, false, 0},
        {"saved 59.9 s ago", 59.9, true, false, 0},
        {"tutorial not done", 7200, false, false, 0},
        {"saved 10 minutes ago", 600, true, true, 10},
        {"saved 3 days ago, paid for the hour at most", 3 * 86400, true, true, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The offer is made once for each OfflineEarnings, so each case needs a fresh one. Reusing
        // the last would leave it already received, and nothing would be shown.
        auto& info = Keep<Game::Core::OfflineEarnings>(Game::Core::Data::OfflineEarningsStateData{});
        auto& tutorialInfo = Keep<Game::Core::TutorialInfo>(Game::Core::Data::TutorialInfoStateData{c.tutorialDone});
        offer->Bind({&systemInfo, &tutorialInfo, &info, &calculator, pause});
        window->Bind({&info, &gems, &money});
        // A DateSaved of zero stands for a game that was never saved, which must not be taken for
        // a very long absence.
        if (c.savedAgo < 0)
            systemInfo.DateSaved = 0;
        else
            SavedAgo(c.savedAgo);
        const int closingsBefore = offerClosings;
        // A start-up queue of its own for each case.
        Game::Purchasing::Offers::Common::OfferQueue queue;
        queue.Add(offer);
        Frame();
        // Holds for the refused cases too: an absence too short to pay is still dealt with for
        // this run.
        EXPECT_TRUE(info.IsReceived());
        ASSERT_EQ(Shown(Offline), c.shown);
        if (!c.shown) {
            EXPECT_EQ(offerClosings, closingsBefore + 1) << "the queue goes on at once";
            continue;
        }
        // While the window is up the offer has not closed, so the queue is kept waiting until the
        // player collects.
        EXPECT_EQ(offerClosings, closingsBefore);
        // Multiplier 0.5 of 100 a minute.
        EXPECT_DOUBLE_EQ(window->RewardMoney(), 0.5 * c.minutes * 100.0);
        EXPECT_EQ(TextAt(std::string(OfflinePanel) + "/Away/Time"),
                  Kelbo::Time::TimeConvertor::GetStringTime(c.minutes * 60));
        EXPECT_EQ(TextAt(std::string(OfflinePanel) + "/Away/Maximum"),
                  "max " + Kelbo::Time::TimeConvertor::GetStringTime(3600));
        EXPECT_EQ(TextAt(std::string(OfflinePanel) + "/Earned/Money"),
                  Kelbo::ScientificNotation::ScientificNotationExtension::ToScnString(0.5 * c.minutes * 100.0, 0));
        // The bar shows the share of the paid hour: 10 minutes fill 10 / 60, about 0.167, and the
        // capped case fills it to 1.
        EXPECT_FLOAT_EQ(Get<Engine::Image>(std::string(OfflinePanel) + "/Bar")->FillAmount(),
                        static_cast<float>(c.minutes / 60.0));
        ClickAt(std::string(OfflinePanel) + "/Collect");
        EXPECT_FALSE(Shown(Offline));
        EXPECT_EQ(offerClosings, closingsBefore + 1);
        // Collecting has paid into the money that all cases share.
        money.Set(0.0);
    }
}

TEST_F(OfflineScreens, TheSceneOffersTheEarningsOnceARunWhenItHasInitialised) {
    // The date has to be in place before StartRun, because the offer measures the absence when it
    // is made.
    SavedAgo(600);
    EXPECT_FALSE(Shown(Offline));
    StartRun();
    ASSERT_TRUE(Shown(Offline));
    ClickAt(std::string(OfflinePanel) + "/Collect");
    EXPECT_DOUBLE_EQ(money.Value(), 500);
    // Refused although DateSaved still lies 10 minutes back: the run's one offer has been used.
    EXPECT_FALSE(offer->TryMakeOffer());
}

TEST_F(OfflineScreens, CollectingPaysOnceSilentlyAndTheClosingButtonPaysTheSame) {
    for (const char* button : {"/Collect", "/Header/Close"}) {
        SCOPED_TRACE(button);
        int added = 0;
        // Added is the event that marks money as earned profit; the payout must change the balance
        // without raising it.
        auto token = money.Added().Add([&](double) { ++added; });
        money.Set(0.0);
        // Opened directly with a sum of 500, so the offer and its once-a-run rule play no part and
        // the loop can open the window twice.
        window->Open(10, 500);
        Frame();
        ClickAt(std::string(OfflinePanel) + button);
        EXPECT_DOUBLE_EQ(money.Value(), 500);
        EXPECT_EQ(added, 0) << "earnings from an absence do not count as profit";
        window->Close();  // a second close of the same showing
        EXPECT_DOUBLE_EQ(money.Value(), 500);
        // The handler refers to the local counter, which ends with this pass of the loop.
        money.Added().Remove(token);
    }
}

// The triple costs 20 gems. With 10 nothing is taken or paid; with 25 the player keeps 25 - 20 = 5
// gems and gets 3 * 500 = 1500 money.
TEST_F(OfflineScreens, TriplingSpendsTheGemsAndTooFewGemsLeaveTheWindowOpen) {
    gems.Set(10);
    window->Open(10, 500);
    Frame();
    ClickAt(std::string(OfflinePanel) + "/Triple");
    EXPECT_TRUE(Shown(Offline)) << "20 gems are asked";
    EXPECT_EQ(gems.Value(), 10);
    EXPECT_DOUBLE_EQ(money.Value(), 0);

    gems.Set(25);
    Frame();
    ClickAt(std::string(OfflinePanel) + "/Triple");
    EXPECT_FALSE(Shown(Offline));
    EXPECT_EQ(gems.Value(), 5);
    EXPECT_DOUBLE_EQ(money.Value(), 1500);
}

TEST_F(OfflineScreens, ComingBackFromAPauseOffersThatPauseOnce) {
    Away(59.9);
    EXPECT_FALSE(Shown(Offline)) << "59 whole seconds are not enough";
    Away(600);
    ASSERT_TRUE(Shown(Offline));
    // Only the latest pause counts: 600 s make 10 minutes and 500 money, and the 59.9 s of the
    // earlier one are not added.
    EXPECT_DOUBLE_EQ(window->RewardMoney(), 0.5 * 10 * 100);
    // Had this pause of 20 minutes replaced the first, the sum would be 1000; the payment of 500
    // below confirms that it did not.
    Away(1200);
    EXPECT_DOUBLE_EQ(window->RewardMoney(), 0.5 * 10 * 100) << "a pause end while the window is open does nothing";
    ClickAt(std::string(OfflinePanel) + "/Collect");
    EXPECT_DOUBLE_EQ(money.Value(), 500);
    EXPECT_FALSE(Shown(Offline));
}

TEST_F(OfflineScreens, AStartUpOfferWhileTheWindowIsAlreadyOpenLetsTheQueueGoOn) {
    Away(600);
    ASSERT_TRUE(Shown(Offline));
    // Two hours would be paid as 3000 after the hour's limit, so a start-up offer that overwrote
    // the open window would show in the sum.
    SavedAgo(7200);
    const int before = offerClosings;
    Game::Purchasing::Offers::Common::OfferQueue queue;
    queue.Add(offer);
    // No frame runs in between: the offer closes within Add itself, so it cannot hold up the queue
    // behind a window it did not open.
    EXPECT_EQ(offerClosings, before + 1);
    EXPECT_EQ(queue.Current(), nullptr) << "the next start-up offer may come";
    EXPECT_DOUBLE_EQ(window->RewardMoney(), 500) << "the open window keeps its sum";
}

class OfflineScreensWithCoupon : public OfflineScreens {
protected:
    // One coupon is enough to see that doubling uses it up.
    OfflineScreensWithCoupon() : OfflineScreens(1) {}
};

TEST_F(OfflineScreensWithCoupon, AnAdCouponDoublesTheEarnings) {
    window->Open(10, 500);
    Frame();
    // The temporary string lives until the end of the full expression, so the pointer from c_str
    // stays valid for the call.
    EXPECT_TRUE(Shown(std::string(OfflinePanel).append("/Double/Coupon").c_str()));
    ClickAt(std::string(OfflinePanel) + "/Double");
    EXPECT_FALSE(Shown(Offline));
    // Twice the 500 the window was opened with, paid for by the only coupon; no gems are involved.
    EXPECT_DOUBLE_EQ(money.Value(), 1000);
    EXPECT_FALSE(disabledAds->AdsCoupons().IsAvailable());
}

// Prepares the rate window at once but leaves the observer unbound, so that a test can make its
// rooms first and then call Observe.
class RateScreens : public ScreensTests::InterfaceScene {
protected:
    RateScreens() {
        Engine::WallClock::SetCurrent(clock);
        window = Get<RateGameWindow>(Rate);
        window->Bind({&gems, &bonus});
        window->Init();
        observer = Get<Game::UI::RateGameObserver>("Screens/StartingOffers/RateGame");
    }
    ~RateScreens() override { Engine::WallClock::SetCurrent(nullptr); }
    bool Shown(const char* path) const { return At(path)->ActiveInHierarchy(); }
    // Call it after the rooms are made. The lookup searches only the rooms made through Room, and
    // an id that is not among them gives nullptr.
    void Observe() {
        observer->Bind({&systemInfo, [this](int id) -> Game::Core::World::Rooms::RoomState* {
                            for (auto* room : rooms)
                                if (room->Id() == id) return room;
                            return nullptr;
                        }});
        observer->Init();
    }
    Game::Core::World::Rooms::RoomState& Room(int id) {
        // Closed, building for a minute once bought.
        RoomsTests::RoomConfig config = RoomsTests::Room(id, RoomsTests::ImprovedBonusType::ServiceProfit);
        config.OpenTime = 60;
        rooms.push_back(&MakeRoom(config));
        return *rooms.back();
    }

    std::shared_ptr<Engine::FakeWallClock> clock =
        std::make_shared<Engine::FakeWallClock>(Engine::WallClock::FromUtcCivil({2026, 6, 1, 12, 0, 0}));
    Kelbo::Common::Currency::IntCurrency& gems = Keep<Kelbo::Common::Currency::IntCurrency>(0);
    Game::Purchasing::Bonuses::TemporaryMoneyBonus& bonus =
        Keep<Game::Purchasing::Bonuses::TemporaryMoneyBonus>(Game::Purchasing::Data::TemporaryMoneyBonusStateData{});
    Game::Core::SystemInfo& systemInfo = Keep<Game::Core::SystemInfo>(Game::Core::Data::SystemInfoStateData{});
    // Plain pointers to the rooms from MakeRoom, kept only for the lookup in Observe.
    std::vector<Game::Core::World::Rooms::RoomState*> rooms;
    RateGameWindow* window = nullptr;
    Game::UI::RateGameObserver* observer = nullptr;
};

// Each step builds a different room. Counted from the start, they come at 5 s, 12 s, 612 s and
// 1272 s, and the window is asked for at 12 s and 1272 s.
TEST_F(RateScreens, StartingToBuildAListedRoomAsksAtMostEveryTwentyMinutes) {
    // Rooms 102, 106, 301 and 302 are listed in the scene; 103 is not.
    Game::Core::World::Rooms::RoomState& newsstand = Room(102);
    Game::Core::World::Rooms::RoomState& luggage = Room(106);
    Game::Core::World::Rooms::RoomState& restrooms = Room(301);
    Game::Core::World::Rooms::RoomState& lounge = Room(302);
    Game::Core::World::Rooms::RoomState& snacks = Room(103);
    Observe();
    clock->AdvanceSeconds(5);
    newsstand.Build();
    Frame();
    EXPECT_FALSE(Shown(Rate)) << "too soon after the start";
    clock->AdvanceSeconds(7);
    // Snacks and luggage are built at the same moment, 12 s in. Since luggage does bring up the
    // window, the list and not the waiting time is what kept snacks from doing so.
    snacks.Build();
    Frame();
    EXPECT_FALSE(Shown(Rate)) << "not a listed room";
    luggage.Build();
    Frame();
    ASSERT_TRUE(Shown(Rate));
    ClickAt(std::string(Rate) + "/Panel/Later");
    EXPECT_FALSE(Shown(Rate));
    clock->AdvanceSeconds(600);
    restrooms.Build();
    Frame();
    EXPECT_FALSE(Shown(Rate)) << "ten minutes after the ask";
    // 600 + 660 = 1260 s since the ask, just past the limit of 1200.
    clock->AdvanceSeconds(660);
    lounge.Build();
    Frame();
    EXPECT_TRUE(Shown(Rate)) << "21 minutes after the ask";
}

TEST_F(RateScreens, RatingOpensTheStorePagePaysAndIsNeverAskedAgain) {
    Game::Core::World::Rooms::RoomState& newsstand = Room(102);
    Game::Core::World::Rooms::RoomState& luggage = Room(106);
    Observe();
    // Past the wait after the start, which the previous test shows to be over by 12 s.
    clock->AdvanceSeconds(15);
    newsstand.Build();
    Frame();
    ASSERT_TRUE(Shown(Rate));
    EXPECT_EQ(TextAt(std::string(Rate) + "/Panel/Reward/Gems"), "20");
    EXPECT_EQ(TextAt(std::string(Rate) + "/Panel/Reward/Bonus"), "x2 profit for 30 min");
    // The list of opened addresses is reached through a static call and may hold earlier entries,
    // so the test checks for growth by one.
    const std::size_t links = Engine::Application::OpenedURLs().size();
    ClickAt(std::string(Rate) + "/Panel/Rate");
    EXPECT_FALSE(Shown(Rate));
    EXPECT_TRUE(systemInfo.IsGameRated);
    ASSERT_EQ(Engine::Application::OpenedURLs().size(), links + 1);
    EXPECT_EQ(Engine::Application::OpenedURLs().back(),
              "https://play.google.com/store/apps/details?id=com.studio.station");
    EXPECT_EQ(gems.Value(), 20);
    EXPECT_TRUE(bonus.Timer().IsActive());
    // 30 minutes are 1800 s, matching the text in the window.
    EXPECT_NEAR(bonus.Timer().LeftTime(), 1800, 1);

    // An hour is well over the 20 minutes between asks, so only the rating can be what keeps the
    // window away.
    clock->AdvanceSeconds(3600);
    luggage.Build();
    Frame();
    EXPECT_FALSE(Shown(Rate)) << "the game is rated";
}

}  // namespace
