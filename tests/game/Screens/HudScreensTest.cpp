// The heads-up display and the missions, achievements and visitor kinds windows as the player uses them: taps at
// the screen points of the buttons, over the content's station.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Acruals/ProfitAccrual.h"
#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/Visitors/VisitorStateCollection.h"
#include "Game/Core/World/WorldTime.h"
#include "Game/UI/Display/CounterDisplays.h"
#include "Game/UI/Display/ProfitAccrualDisplay.h"
#include "Game/UI/Windows/Missions/MissionsWindow.h"
#include "Game/UI/Windows/Visitors/VisitorsWindow.h"
#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"
#include "Kelbo/UI/Display/IntValueDisplay.h"
#include "game/Screens/HudScene.h"

namespace {

using Kelbo::ScientificNotation::ScientificNotationExtension;
using ScreensTests::HudScene;

// These constants hold slash-separated paths of object names, from a root object down to the
// widget. They are plain const char*, so a suffix can only be added after wrapping them, as in
// std::string(Top) + "/Money/Value"; two raw pointers do not add.
constexpr const char* Top = "Hud/TopBar";
constexpr const char* Status = "Hud/StatusBar";
constexpr const char* Missions = "GameWindows/MissionsWindow";
constexpr const char* Group1 = "GameWindows/MissionsWindow/Panel/Story/Group1";
constexpr const char* Daily = "GameWindows/MissionsWindow/Panel/Daily";
constexpr const char* MissionsMarker = "Hud/Menu/Missions/Marker";
constexpr const char* Achievements = "GameWindows/AchievementsWindow";
constexpr const char* AchievementsMarker = "Hud/Menu/Achievements/Marker";
constexpr const char* Visitors = "GameWindows/VisitorsWindow";
constexpr const char* Visitor = "GameWindows/VisitorWindow";

// A payment source the pop-out can watch, standing in for an hourly accrual of the world.
class TestAccrual : public Game::Acruals::ProfitAccrual {
public:
    // The display subscribes through this interface, while the tests raise payments directly on
    // the public event below, so a raised amount reaches the display the same way an accrual's
    // would.
    Engine::Sink<double>& Accrued() override { return accrued; }
    Engine::Event<double> accrued;
};

// ---- Counters ----

class HudCountersTest : public HudScene {};

// The first check runs before anything is set: the money text must already show the starting
// value, not wait for a first change.
TEST_F(HudCountersTest, CountersFollowTheCurrencies) {
    auto& currency = world->Currency();
    EXPECT_EQ(TextAt(std::string(Top) + "/Money/Value"),
              ScientificNotationExtension::ToScnString(currency.Money().Value(), 1));

    struct Case {
        double money;
        int gems;
        double reputation;
        int keys;
    };
    // The last case brings keys back from 2 to 0 and gems down from 12345 to 7, so a counter that
    // only followed increases would fail. The zeros in the first case check that an empty currency
    // still gets a text.
    for (const Case& c : {Case{1850.0, 0, 0.0, 0}, Case{1234567.0, 12345, 250.0, 2}, Case{3.0e9, 7, 1.5e6, 0}}) {
        currency.Money().Set(c.money);
        currency.Gems().Set(c.gems);
        currency.Reputation().Set(c.reputation);
        purchases->Chests().FreeKeys().Set(c.keys);
        Frame();
        EXPECT_EQ(TextAt(std::string(Top) + "/Money/Value"), ScientificNotationExtension::ToScnString(c.money, 1));
        EXPECT_EQ(TextAt(std::string(Top) + "/Gems/Value"), Kelbo::UI::Display::IntValueDisplay::Format(c.gems));
        EXPECT_EQ(TextAt(std::string(Top) + "/Reputation/Value"),
                  ScientificNotationExtension::ToScnString(c.reputation, 1));
        EXPECT_EQ(TextAt(std::string(Top) + "/Keys/Value"), std::to_string(c.keys));
    }
    // Money coming in through a reward shows at once.
    currency.Money().Set(1000.0);
    // No Frame() follows this Add, unlike in the loop above, so the text has to be rewritten by
    // the currency's change itself and not by a per-frame update.
    currency.Money().Add(234.0);
    EXPECT_EQ(TextAt(std::string(Top) + "/Money/Value"), ScientificNotationExtension::ToScnString(1234.0, 1));
}

TEST_F(HudCountersTest, PrestigeAndEnergyFollowTheBusiness) {
    auto& business = world->Business();
    EXPECT_EQ(TextAt(std::string(Status) + "/Prestige/Value"), std::to_string(business.Prestige().Value()));
    // Kept as text so that the check after the generator's upgrade can tell a real change from a
    // display that merely agrees with an unchanged state.
    const std::string energyBefore = TextAt(std::string(Status) + "/Energy/Value");
    EXPECT_EQ(energyBefore, Game::UI::Display::BuildingEnergyDisplay::Format(business.Energy().Costs().Value(),
                                                                             business.Energy().Generation().Value()));

    // A level of the tickets desk: 5 prestige more.
    const int prestige = business.Prestige().Value();
    Room(201).Service().GetItem(1)->Upgradable().Level().Upgrade(1);
    // The expected value builds on the prestige read just before the upgrade, so the test does not
    // depend on what a new game starts with.
    EXPECT_EQ(TextAt(std::string(Status) + "/Prestige/Value"), std::to_string(prestige + 5));
    // A level of the generator: more energy generated.
    Room(501).Content().GetItem(1)->Upgradable().Level().Upgrade(1);
    // Both checks are needed: this one proves that the text moved, the next that it moved to the
    // business's current costs and generation.
    EXPECT_NE(TextAt(std::string(Status) + "/Energy/Value"), energyBefore);
    EXPECT_EQ(TextAt(std::string(Status) + "/Energy/Value"),
              Game::UI::Display::BuildingEnergyDisplay::Format(business.Energy().Costs().Value(),
                                                               business.Energy().Generation().Value()));
}

TEST(BuildingEnergyText, GenerationIsRoundedToNoDecimals) {
    struct Case {
        int costs;
        double generation;
        const char* text;
    };
    for (const Case& c : {Case{12, 20.6, "12/21"}, Case{0, 25.0, "0/25"}, Case{30, 20.4, "30/20"}})
        EXPECT_EQ(Game::UI::Display::BuildingEnergyDisplay::Format(c.costs, c.generation), c.text) << c.generation;
}

TEST_F(HudCountersTest, TheClockShowsHoursAndMinutesOncePerWorldMinute) {
    auto& time = world->WorldTime();
    const std::string clock = std::string(Status) + "/Clock/Value";
    // "HH:MM" takes five characters and a terminator, so eight bytes are enough. The %02d pads
    // single digits: hour 9, minute 5 reads "09:05".
    char expected[8];
    std::snprintf(expected, sizeof expected, "%02d:%02d", time.Hour(), time.Minute());
    EXPECT_EQ(TextAt(clock), expected);
    // The text is checked once before the clock starts, so it must be filled from the saved time
    // without waiting for the first minute to pass.
    time.Start();
    // A real second is a world minute.
    Seconds(1.0);
    // The expected text is formatted again from the world's time instead of adding one minute by
    // hand, so passing a full hour needs no special case.
    std::snprintf(expected, sizeof expected, "%02d:%02d", time.Hour(), time.Minute());
    EXPECT_EQ(TextAt(clock), expected);
    EXPECT_EQ(TextAt(clock).size(), 5u);
}

TEST_F(HudCountersTest, TheHourlyPopOutSlidesInAndOutForEachPayment) {
    const std::string panel = "Hud/ProfitPopOut/Panel";
    auto* display = At("Hud/ProfitPopOut")->GetComponent<Game::UI::Display::ProfitAccrualDisplay>();
    auto* source = Engine::CreateObject("tickets")->AddComponent<TestAccrual>();
    // The accrual is joined before the first frame, and the panel must still be hidden after it:
    // having a source is not enough, only a payment brings the panel out.
    display->SetProfitAccrual(source);
    Frame();
    EXPECT_FALSE(Shown(panel));  // hidden from the first frame

    // Timeline from the payment at 0 s, with a 1 s delay: at 0.5 s the panel is hidden, at 1.5 s
    // it has slid in, at 5.5 s it is still resting, and at 7 s it is gone. Changing the delay,
    // slide or resting time in the display shifts these points.
    display->SetDelay(1.0f);
    source->accrued.Raise(1234.5);
    Seconds(0.5);
    EXPECT_FALSE(Shown(panel));  // still waiting out the delay
    Seconds(1.0);                // slid in
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(TextAt(panel + "/Value"), "+" + ScientificNotationExtension::ToScnString(1234.5, 0) + " this hour");
    // An anchored x of 0 is the resting place. Checking it as well as visibility shows that the
    // slide has ended, since the panel is also visible while it moves.
    EXPECT_NEAR(Engine::RectOf(At(panel))->AnchoredPosition().x, 0.0f, 0.5f);
    Seconds(4.0);
    EXPECT_TRUE(Shown(panel));  // 5 s after it finished sliding in
    Seconds(1.5);
    EXPECT_FALSE(Shown(panel));

    // The next payment shows its own amount.
    source->accrued.Raise(80.0);
    // The 1 s delay set earlier still applies, so 1.5 s again covers the wait and the slide. The
    // text check then shows that 1234.5 is not left over from the first payment.
    Seconds(1.5);
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(TextAt(panel + "/Value"), "+" + ScientificNotationExtension::ToScnString(80.0, 0) + " this hour");
}

TEST_F(HudCountersTest, TheWorldsAccrualIsJoinedOnlyToPopOutsWithoutOne) {
    const std::string panel = "Hud/ProfitPopOut/Panel";
    // This local hides the fixture's member of the same name for the rest of the test, so the game
    // state cannot be reached through world here.
    auto* world = Engine::CreateObject("subsidy")->AddComponent<TestAccrual>();
    Game::Scenes::JoinHourlyPopOuts(roots, world);
    Frame();
    world->accrued.Raise(500.0);
    // No delay is set in this test, so the pop-out must appear within one second with the delay it
    // already has.
    Seconds(1.0);
    EXPECT_TRUE(Shown(panel));

    // A pop-out that already follows an accrual keeps it.
    auto* display = At("Hud/ProfitPopOut")->GetComponent<Game::UI::Display::ProfitAccrualDisplay>();
    auto* own = Engine::CreateObject("own")->AddComponent<TestAccrual>();
    display->SetProfitAccrual(own);
    auto* other = Engine::CreateObject("other")->AddComponent<TestAccrual>();
    Game::Scenes::JoinHourlyPopOuts(roots, other);
    // The 500.0 payment's panel has to leave first. If it were still out, the check after other's
    // payment could not tell an ignored payment from an old one, hence the ASSERT that follows.
    Seconds(7.0);
    ASSERT_FALSE(Shown(panel));
    other->accrued.Raise(10.0);
    Seconds(1.0);
    EXPECT_FALSE(Shown(panel));
    // The positive half of the proof: the same amount and the same wait now show the panel, so its
    // silence after other's payment came from the join being refused and not from the timing.
    own->accrued.Raise(10.0);
    Seconds(1.0);
    EXPECT_TRUE(Shown(panel));
}

TEST_F(HudCountersTest, StarsShowTheFirstCountAndIgnoreTheSameCountAgain) {
    auto* holder = Engine::CreateObject("stars");
    std::vector<Engine::GameObject*> stars;
    for (int i = 0; i < 5; ++i) stars.push_back(Engine::CreateObject("star" + std::to_string(i)));
    auto* row = holder->AddComponent<Game::UI::Windows::Visitors::StarsSwitch>();
    row->SetStars(stars);
    // A count of n lights the stars with index 0 to n - 1: 3 lights 0, 1 and 2, 0 lights none, 5
    // lights all. The order goes down, up and down again, so stars must be switched off as well as
    // on.
    for (int count : {3, 0, 5, 1}) {
        row->SetCount(count);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(stars[i]->ActiveSelf(), i < count) << count << " star " << i;
    }
    // The same count again touches nothing.
    stars[4]->SetActive(true);
    row->SetCount(1);
    EXPECT_TRUE(stars[4]->ActiveSelf());
}

// ---- Missions ----

// A saved game whose Coffee Corner is open, with today's set of daily missions: the first one done and not collected.
Game::Core::World::Data::WorldStateData CafeOpenWithADoneDailyMission() {
    Game::Core::World::Data::WorldStateData record;
    Game::Core::World::Rooms::Data::RoomStateData cafe;
    cafe.Id = 101;
    // Level 1 is what makes the room count as open, which meets the first story mission as soon as
    // the game is loaded.
    cafe.Improvement.Level = 1;
    record.Business.Rooms.Content.push_back(cafe);
    // The date has to be the test's current day, written as local midnight, for the entries below
    // to count as today's set.
    record.Missions.DailyMissions.LastUpdateDate = ScreensTests::FileTimeOfLocal({2024, 6, 14, 0, 0, 0, 0});
    // The two flags are done and collected. The first entry, true and false, must offer its
    // collect button; the other two, false and false, can only show their progress. The order here
    // is the order of the rows, from DailyMissionRow0 on.
    record.Missions.DailyMissions.Content = {
        {1, true, false, 600.0, 600.0}, {4, false, false, 0.0, 5000.0}, {7, false, false, 3.0, 40.0}};
    return record;
}

class MissionsWindowTest : public HudScene {
protected:
    MissionsWindowTest() : HudScene(CafeOpenWithADoneDailyMission()) {}
};

TEST_F(MissionsWindowTest, EveryStoryGroupHasStartedItsFirstMissionBeforeTheWindowOpens) {
    // The window is still closed here, so the groups below were started by the scene's
    // initialization and not by the player opening the window.
    EXPECT_FALSE(Shown(Missions));
    for (auto& group : world->Missions()) {
        // An ASSERT, because the next line reads through this pointer.
        ASSERT_NE(group.Mission().Config(), nullptr) << group.GroupId();
        EXPECT_EQ(group.MissionId(), group.Mission().Config()->Id);
    }
    // The first story mission (open the Coffee Corner) is already met, so the marker is on.
    EXPECT_TRUE(world->Missions().GetItem(1)->Mission().IsCompleted());
    EXPECT_TRUE(Shown(MissionsMarker));
}

TEST_F(MissionsWindowTest, TheGroupsStartOnceAndEveryGroupNeedsItsDisplay) {
    auto* window = At(Missions)->GetComponent<Game::UI::Windows::Missions::MissionsWindow>();
    std::vector<int> ids;
    for (auto& group : world->Missions()) ids.push_back(group.MissionId());
    // A second Init must leave the groups alone. If it started them again, a group could move to
    // another mission, which comparing the ids taken before and after would reveal.
    window->Init();
    std::vector<int> after;
    for (auto& group : world->Missions()) after.push_back(group.MissionId());
    EXPECT_EQ(after, ids);

    // A window showing fewer groups than the game has would leave one never started.
    auto* short_ = Engine::CreateObject("short")->AddComponent<Game::UI::Windows::Missions::MissionsWindow>();
    // Three entries are fewer than the game's groups, so Init has to refuse with a logic_error.
    // The entries are null because the refusal is all that is tested.
    short_->SetMissionGroups({nullptr, nullptr, nullptr});
    EXPECT_THROW(short_->Init(world->Missions()), std::logic_error);
}

TEST_F(MissionsWindowTest, AStoryMissionCollectedPaysOnceAndItsMarkerClears) {
    ClickAt("Hud/Menu/Missions");
    ASSERT_TRUE(Shown(Missions));
    const std::string row = std::string(Group1) + "/Mission";
    EXPECT_EQ(TextAt(row + "/Description"), "Open the Coffee Corner");
    EXPECT_EQ(TextAt(row + "/RewardCount"), "300");
    // Collect and Progress exclude each other: a finished mission shows the first, an unfinished
    // one the second. The same pair is checked the other way round after the reward is taken.
    EXPECT_TRUE(Shown(row + "/Collect"));
    EXPECT_FALSE(Shown(row + "/Progress"));

    // The daily mission done today keeps the marker on until it is collected too.
    const double money = Money();
    ClickAt(row + "/Collect");
    EXPECT_DOUBLE_EQ(Money(), money + 300.0);
    // The next mission of the group takes the row; a second tap where the button was pays nothing more.
    EXPECT_NE(TextAt(row + "/Description"), "Open the Coffee Corner");
    EXPECT_FALSE(Shown(row + "/Collect"));
    EXPECT_TRUE(Shown(row + "/Progress"));
    ClickAt(row + "/Progress");
    EXPECT_DOUBLE_EQ(Money(), money + 300.0);

    const std::string daily = std::string(Daily) + "/DailyMissionRow0";
    EXPECT_TRUE(Shown(MissionsMarker));
    ASSERT_TRUE(Shown(daily + "/Actions/Collect"));
    const int gems = Gems();
    // Daily missions pay gems here while the story mission paid money, so each reward is checked
    // on its own currency.
    ClickAt(daily + "/Actions/Collect");
    EXPECT_EQ(Gems(), gems + 5);
    EXPECT_TRUE(Shown(daily + "/Done"));
    EXPECT_FALSE(Shown(daily + "/Actions"));
    ClickAt(daily + "/Done");
    EXPECT_EQ(Gems(), gems + 5);
    // The marker goes out only now: the story reward is taken, its successor is still in progress,
    // and the daily reward is collected. While any of these had a reward waiting, it stayed on.
    EXPECT_FALSE(Shown(MissionsMarker));
}

TEST_F(MissionsWindowTest, DailyRowsShowTodaysMissionsWithTheirProgress) {
    ClickAt("Hud/Menu/Missions");
    // One row for each of the three saved entries. The ASSERT stops the test before it looks for
    // rows that do not exist.
    ASSERT_EQ(At(Daily)->Children().size(), 3u);
    const std::string second = std::string(Daily) + "/DailyMissionRow1";
    EXPECT_TRUE(Shown(second + "/Actions/Progress"));
    EXPECT_FALSE(Shown(second + "/Actions/Collect"));
    EXPECT_FALSE(Shown(second + "/Done"));
    // GetItem(1) counts from zero here and pairs with DailyMissionRow1, the second entry. For
    // visitor kinds further down, GetItem(1) pairs with VisitorTile0, so the index cannot be
    // carried over from one collection to the other.
    EXPECT_EQ(TextAt(second + "/Actions/Progress"), world->Missions().DailyMissions().GetItem(1)->ProgressToString());
    // Tapping the progress of an unfinished mission pays nothing.
    const int gems = Gems();
    const double money = Money();
    ClickAt(second + "/Actions/Progress");
    EXPECT_EQ(Gems(), gems);
    EXPECT_DOUBLE_EQ(Money(), money);
    // The close button closes the window.
    ClickAt(std::string(Missions) + "/Panel/Header/Close");
    EXPECT_FALSE(Shown(Missions));
}

// A saved game whose first story group is done: its row is hidden from the start.
Game::Core::World::Data::WorldStateData FirstGroupDone() {
    Game::Core::World::Data::WorldStateData record;
    // Only group 1 is recorded, in a form that loads as completed. Groups without a record begin
    // normally, which the check on Group2 relies on.
    record.Missions.Groups.push_back({1, 1000, {}});
    return record;
}

class FinishedGroupTest : public HudScene {
protected:
    FinishedGroupTest() : HudScene(FirstGroupDone()) {}
};

TEST_F(FinishedGroupTest, AGroupFinishedAtStartShowsItsFinishedLook) {
    ClickAt("Hud/Menu/Missions");
    EXPECT_TRUE(world->Missions().GetItem(1)->IsCompleted());
    // Mission and Done take each other's place within the group, and they must do so from the
    // loaded state alone, as no reward is collected in this test.
    EXPECT_FALSE(Shown(std::string(Group1) + "/Mission"));
    EXPECT_TRUE(Shown(std::string(Group1) + "/Done"));
    EXPECT_TRUE(Shown("GameWindows/MissionsWindow/Panel/Story/Group2/Mission"));
}

// ---- Achievements ----

class AchievementsWindowTest : public HudScene {
protected:
    static constexpr const char* Open = "GameWindows/AchievementsWindow/Panel/List/Viewport/Content/Open";
    static constexpr const char* Received = "GameWindows/AchievementsWindow/Panel/List/Viewport/Content/Received";

    // The open row whose receive button shows, or empty.
    std::string DoneRow() const {
        // ActiveSelf reads the button's own flag, so a row counts even when it is scrolled out of
        // the viewport. The first match in list order wins.
        for (Engine::GameObject* row : At(Open)->Children())
            if (At(std::string(Open) + "/" + row->Name() + "/Receive")->ActiveSelf())
                return std::string(Open) + "/" + row->Name();
        // The empty string is what ends the loops that call this.
        return {};
    }
    void Receive(const std::string& row) {
        // A click goes to a screen point, so a row outside the viewport has to be scrolled in
        // before its button can be hit. The frame after the click lets the lists settle before
        // they are read again.
        ScrollIntoView(std::string(Achievements) + "/Panel/List/Viewport", row + "/Receive");
        ClickAt(row + "/Receive");
        Frame();
    }
};

TEST_F(AchievementsWindowTest, AnAchievementReceivedPaysOnceAndMovesToTheReceivedList) {
    // The rooms open at a new game have their achievements done at once.
    EXPECT_TRUE(Shown(AchievementsMarker));
    ClickAt("Hud/Menu/Achievements");
    ASSERT_TRUE(Shown(Achievements));
    Frame();
    // The count before anything is received; the later checks on both lists are worked out from
    // it.
    const int rows = static_cast<int>(At(Open)->Children().size());
    ASSERT_GT(rows, 0);
    EXPECT_TRUE(At(Received)->Children().empty());

    // Every done achievement in turn, through its receive button.
    int paid = 0;
    // The list is searched afresh on each turn, because receiving a reward takes the row out of
    // Open and would upset a loop over its children.
    for (std::string done = DoneRow(); !done.empty(); done = DoneRow()) {
        // The part after the last slash: a path ending in "Open/AchievementRow3" gives
        // "AchievementRow3".
        const std::string name = done.substr(done.rfind('/') + 1);
        const std::string description = TextAt(done + "/Description");
        // The reward is taken from the text the player sees, so the text and the payment are
        // checked against each other. It has to be a plain whole number: stoi throws on text
        // without digits and stops at the first other character.
        const int reward = std::stoi(TextAt(done + "/RewardCount"));
        const int gems = Gems();
        Receive(done);
        EXPECT_EQ(Gems(), gems + reward) << name;
        EXPECT_FALSE(Has(Open, name));
        // The received row carries the same text.
        bool moved = false;
        // The moved row is recognised by its description, so its object name in the Received list
        // does not matter.
        for (Engine::GameObject* row : At(Received)->Children())
            if (TextAt(std::string(Received) + "/" + row->Name() + "/Description") == description) moved = true;
        EXPECT_TRUE(moved) << description;
        ++paid;
        // Stops the loop if rows never run out, and also requires that at least one achievement is
        // still open at the end.
        ASSERT_LT(paid, rows);
    }
    EXPECT_EQ(paid, 4);  // the tickets hall, two waiting rooms and the generator room
    EXPECT_EQ(static_cast<int>(At(Open)->Children().size()), rows - paid);
    EXPECT_EQ(static_cast<int>(At(Received)->Children().size()), paid);
    EXPECT_FALSE(Shown(AchievementsMarker));
    // The received list sits below the open one once laid out.
    EXPECT_LT(PointOf(Received).y, PointOf(Open).y);  // screen y grows upwards
}

TEST_F(AchievementsWindowTest, OpeningARoomCompletesItsAchievementAndLightsTheMarker) {
    ClickAt("Hud/Menu/Achievements");
    Frame();
    // All rewards due at the start are taken first, so the marker is off and can only be lit again
    // by the room opened below.
    for (std::string done = DoneRow(); !done.empty(); done = DoneRow()) Receive(done);
    ASSERT_FALSE(Shown(AchievementsMarker));
    const std::string cafe = std::string(Open) + "/AchievementRow0";
    EXPECT_EQ(TextAt(cafe + "/Description"), "Open the Coffee Corner");
    EXPECT_FALSE(Shown(cafe + "/Receive"));
    EXPECT_EQ(TextAt(cafe + "/Progress"), "0/1");
    // Opens the room directly on its state, without a purchase. No frame passes before the next
    // checks, so the marker and the button must react to the change itself.
    Room(101).SetOpenState(true);
    EXPECT_TRUE(Shown(AchievementsMarker));
    EXPECT_TRUE(Shown(cafe + "/Receive"));
    const int gems = Gems();
    Receive(cafe);
    EXPECT_GT(Gems(), gems);
    EXPECT_FALSE(Shown(AchievementsMarker));
}

// ---- Visitor kinds ----

class VisitorsWindowTest : public HudScene {};

TEST_F(VisitorsWindowTest, AKindImprovedWithCardsAndReputation) {
    auto& kinds = world->Business().Visitors();
    auto& commuter = *kinds.GetItem(1);
    auto& reputation = world->Currency().Reputation();
    // With no reputation and no cards there is nothing to improve, so the tile's dot must be off.
    // Any later lighting then has a known cause.
    reputation.Set(0.0);
    ClickAt("Hud/Menu/Visitors");
    ASSERT_TRUE(Shown(Visitors));
    const std::string grid = std::string(Visitors) + "/Panel/Grid";
    ASSERT_EQ(static_cast<int>(At(grid)->Children().size()), kinds.Count());
    const std::string tile = grid + "/VisitorTile0";
    EXPECT_EQ(TextAt(tile + "/Name"), "Commuter");
    EXPECT_EQ(TextAt(tile + "/Trust"), "Trust 0");
    EXPECT_FALSE(Shown(tile + "/Dot"));
    EXPECT_FALSE(Shown(tile + "/Stars/Star0"));

    // Enough reputation for the first trust level lights the marker.
    const double trustPrice = commuter.TrustLevel().UpgradePrice().Value();
    // Exactly the price, not a little more: having just enough must already count as affordable.
    reputation.Set(trustPrice);
    EXPECT_TRUE(Shown(tile + "/Dot"));

    ClickAt(tile);
    // Visitor is the window of a single kind, Visitors the grid of tiles; the two constants differ
    // by one letter.
    ASSERT_TRUE(Shown(Visitor));
    const std::string cards = std::string(Visitor) + "/Panel/Cards";
    const std::string trust = std::string(Visitor) + "/Panel/Trust";
    EXPECT_EQ(TextAt(std::string(Visitor) + "/Panel/Header/Title"), "Commuter");
    EXPECT_EQ(TextAt(trust + "/Level"), "Trust level 0");
    EXPECT_EQ(TextAt(trust + "/Upgrade/Price"), ScientificNotationExtension::ToScnString(trustPrice, 0));
    EXPECT_EQ(TextAt(cards + "/Level"), "Card level 0");
    // Cards held, then cards needed: "0/4" now and "4/4" after four are added below.
    EXPECT_EQ(TextAt(cards + "/Upgrade/Price"), "0/4");

    ClickAt(trust + "/Upgrade");
    EXPECT_EQ(commuter.TrustLevel().Level().Value(), 1);
    // The whole price was spent, leaving zero; the small tolerance allows for floating-point
    // subtraction.
    EXPECT_NEAR(reputation.Value(), 0.0, 1e-9);
    EXPECT_EQ(TextAt(trust + "/Level"), "Trust level 1");
    EXPECT_EQ(TextAt(trust + "/Bonus"), "Trust bonus +" + ScientificNotationExtension::ToScnString(5.0, 2) + "%");
    // Nothing left to pay the next level with: the tap does nothing.
    ClickAt(trust + "/Upgrade");
    EXPECT_EQ(commuter.TrustLevel().Level().Value(), 1);

    // Four cards pay for the first card level.
    commuter.Blueprints().Currency().Add(4);
    EXPECT_EQ(TextAt(cards + "/Upgrade/Price"), "4/4");
    ClickAt(cards + "/Upgrade");
    EXPECT_EQ(commuter.Blueprints().Level().Value(), 1);
    // The four cards are used up by the upgrade, so level 1 leaves a stock of 0, not 4 counted
    // towards the next level.
    EXPECT_EQ(commuter.Blueprints().Currency().Value(), 0);
    EXPECT_EQ(TextAt(cards + "/Level"), "Card level 1");
    EXPECT_EQ(TextAt(cards + "/Bonus"), "Card bonus +" + ScientificNotationExtension::ToScnString(8.0, 2) + "%");
    // One star per card level: level 1 lights Star0 and leaves Star1 dark.
    EXPECT_TRUE(Shown(cards + "/Stars/Star0"));
    EXPECT_FALSE(Shown(cards + "/Stars/Star1"));
    EXPECT_EQ(
        TextAt(cards + "/Total"),
        "Tickets pay " + ScientificNotationExtension::ToScnString(commuter.TotalBonus().Value() * 100.0, 2) + "%");

    // Back on the tiles, the Commuter's tile shows the new levels and nothing left to improve.
    ClickAt(std::string(Visitor) + "/Panel/Header/Close");
    EXPECT_FALSE(Shown(Visitor));
    EXPECT_EQ(TextAt(tile + "/Trust"), "Trust 1");
    EXPECT_TRUE(Shown(tile + "/Stars/Star0"));
    // Both upgrades spent everything, reputation and cards, so neither can light the dot.
    EXPECT_FALSE(Shown(tile + "/Dot"));
}

TEST_F(VisitorsWindowTest, AKindAtItsLastCardLevelShowsTheMaximumLook) {
    auto& commuter = *world->Business().Visitors().GetItem(1);
    // The level is set straight to its limit, so no cards are spent getting there and the 1000
    // added next stay in stock.
    commuter.Blueprints().Level().Set(commuter.Blueprints().Level().MaxValue().Value());
    commuter.Blueprints().Currency().Add(1000);
    // Zero reputation rules out a trust upgrade, so the dot checked below could only come from the
    // cards.
    world->Currency().Reputation().Set(0.0);
    ClickAt("Hud/Menu/Visitors");
    const std::string tile = std::string(Visitors) + "/Panel/Grid/VisitorTile0";
    // Cards in stock but no level to buy: no marker.
    EXPECT_FALSE(Shown(tile + "/Dot"));
    // The last card level lights all five stars of the tile.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Shown(tile + "/Stars/Star" + std::to_string(i)));
    ClickAt(tile);
    const std::string cards = std::string(Visitor) + "/Panel/Cards";
    EXPECT_TRUE(Shown(cards + "/MaxText"));
    EXPECT_FALSE(Shown(cards + "/Upgrade"));
    // Trust still lights the marker.
    world->Currency().Reputation().Set(1e9);
    // The dot stands for either upgrade: finished cards must not hide an affordable trust level.
    EXPECT_TRUE(Shown(tile + "/Dot"));
}

}  // namespace

namespace {

// ---- Russian ----

class RussianHudTest : public ScreensTests::HudScene {
protected:
    // An empty record starts a new game, and 30 is the language number that ScreensTests::Russian
    // also holds.
    RussianHudTest() : HudScene({}, 30) {}
};

TEST_F(RussianHudTest, TheWindowsSpeakThePlayersLanguage) {
    EXPECT_EQ(TextAt("Hud/Menu/Missions/Label"), "Задания");
    ClickAt("Hud/Menu/Missions");
    EXPECT_EQ(TextAt(std::string(Missions) + "/Panel/Header/Title"), "Задания");
    // The room's name is translated along with the phrase around it, so a text with only one of
    // them in Russian would fail.
    EXPECT_EQ(TextAt(std::string(Group1) + "/Mission/Description"), "Откройте: Кофейня");
    // Taps land on whatever lies at a screen point, so the missions window is closed before the
    // menu button is tapped; left open, it could take the tap.
    ClickAt(std::string(Missions) + "/Panel/Header/Close");
    ClickAt("Hud/Menu/Visitors");
    ClickAt(std::string(Visitors) + "/Panel/Grid/VisitorTile0");
    EXPECT_EQ(TextAt(std::string(Visitor) + "/Panel/Trust/Level"), "Уровень доверия 0");
}

}  // namespace
