// The game root: the new-game tree over the full content, building once, the listeners of Loaded, content faults at
// build time, and the small records of the root (play time, offline earnings, tutorial, system facts).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Game/Core/GlobalBonuses.h"
#include "Game/Core/World/BusinessState.h"
#include "Game/Core/World/GameCurrency.h"
#include "Game/Core/World/WorldState.h"
#include "Game/Core/World/WorldTime.h"
#include "Kelbo/Boosters/Common/Booster.h"
#include "game/Departure/DepartureTestSupport.h"
#include "game/Root/RootTestSupport.h"

namespace RootTests {
namespace {

using Game::Core::GlobalBonuses;
using Game::Core::World::BusinessState;
using Game::Core::World::GameCurrency;
using Game::Core::World::WorldState;
using Game::Core::World::WorldTime;

class GameInfoTest : public ::testing::Test {
protected:
    FixedClock clock;
    Session session;
    GameInfo& root() { return *session.gameInfo; }
};

TEST_F(GameInfoTest, NewGameTreeHasTheContentsFigures) {
    root().Init(GameInfoStateData{});
    ASSERT_TRUE(root().IsLoaded());
    WorldState& world = *root().World();
    BusinessState& business = world.Business();

    // The tree's singletons are the ones it built.
    EXPECT_EQ(WorldState::Instance(), &world);
    EXPECT_EQ(GameCurrency::Instance(), &world.Currency());
    EXPECT_EQ(BusinessState::Instance(), &business);
    EXPECT_EQ(WorldTime::Instance(), &world.WorldTime());
    ASSERT_NE(GlobalBonuses::Instance(), nullptr);
    EXPECT_EQ(root().Settings(), session.settings);

    // An all-zero record: nothing in the purse, the clock at the start of file time, the base offline terms.
    EXPECT_EQ(world.Currency().Gems().Value(), 0);
    EXPECT_EQ(world.Currency().Money().Value(), 0.0);
    EXPECT_EQ(world.Currency().Reputation().Value(), 0.0);
    EXPECT_EQ(world.WorldTime().Value(), (Engine::CivilTime{1601, 1, 1, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(root().OfflineEarnings()->Multiplier(), 0.5);
    EXPECT_DOUBLE_EQ(root().OfflineEarnings()->Time(), 3600.0);
    EXPECT_FALSE(root().TutorialInfo()->IsTutorialCompleted());
    EXPECT_EQ(session.settings->FPS, Kelbo::Settings::GameSettings::DefaultFPS);  // a record never written
    EXPECT_DOUBLE_EQ(GlobalBonuses::Instance()->ProfitBonus().Value(), 1.0);

    // Rooms: every asset in file order; open are those that start with a level and the rooms of open points.
    const auto rooms = Assets("Game/Rooms/");
    const auto points = Assets("Game/DeptPoints/");
    ASSERT_EQ(business.Rooms().Count(), static_cast<int>(rooms.size()));
    std::set<int> expectedOpen;
    int levels = 0;
    for (const auto& room : rooms) {
        if (room["Improvement"]["UpgradeLevelData"]["StartLevel"].get<int>() > 0) expectedOpen.insert(room["Id"].get<int>());
        for (const char* part : {"ServicePlaces", "Content"})
            for (const auto& object : room[part]) levels += object["UpgradeLevelData"]["StartLevel"].get<int>();
    }
    for (const auto& point : points) {
        if (point["IsOpen"].get<bool>())
            expectedOpen.insert(point["ConnectedRoomId"].get<int>());
        else
            expectedOpen.erase(point["ConnectedRoomId"].get<int>());
    }
    std::set<int> open;
    for (const auto& room : business.Rooms())
        if (room.IsOpen()) open.insert(room.Id());
    EXPECT_EQ(open, expectedOpen);
    EXPECT_EQ(open, (std::set<int>{201, 202, 203, 501}));  // the new game the content describes
    EXPECT_EQ(business.Prestige().Value(), 5 * levels);
    EXPECT_EQ(business.DeptPoints().Count(), static_cast<int>(points.size()));
    EXPECT_TRUE(business.DeptPoints().GetItem(1)->IsOpen());
    EXPECT_GT(business.Energy().Generation().Value(), 0.0);

    // Visitor kinds: smallest id first, bonuses at level 0, and every card of every kind still needed.
    const auto kinds = Assets("Game/Visitors/");
    ASSERT_EQ(business.Visitors().Count(), static_cast<int>(kinds.size()));
    std::vector<int> ids;
    int cards = 0;
    for (const auto& kind : kinds) {
        const auto& b = kind["Blueprints"];
        const int maximum = b["MaximumLevel"];
        for (int level = 1; level <= maximum; ++level)
            cards += b["UpgradePrice"].get<int>() + b["IncreaseUpgradePrice"].get<int>() * (level - 1);
        auto* state = business.Visitors().GetItem(kind["Id"]);
        ASSERT_NE(state, nullptr);
        EXPECT_DOUBLE_EQ(state->TotalBonus().Value(),
                         1.0 + b["Bonus"].get<double>() + kind["TrustBonus"].get<double>());
    }
    for (const auto& kind : business.Visitors()) ids.push_back(kind.Id());
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    EXPECT_EQ(business.Visitors().Blueprints().Value(), cards);
    EXPECT_EQ(business.Visitors().Blueprints().Items().Count(), static_cast<int>(kinds.size()));

    // Nothing is filled yet; a machine asked for by the scene starts empty.
    EXPECT_EQ(business.VendingMachines().Count(), 0);
    EXPECT_EQ(business.VendingMachines().GetItem(1)->Progress().Current(), 0);
}

TEST_F(GameInfoTest, OnlyTheFirstInitCountsAndLoadedFollowsIsLoaded) {
    std::vector<std::string> seen;
    // A listener that comes before the state: it subscribes and leaves in its handler.
    Engine::EventToken early = 0;
    early = root().Loaded.Add([&] {
        seen.push_back(root().IsLoaded() ? "early:loaded" : "early:not loaded");
        root().Loaded.Remove(early);
    });

    GameInfoStateData first;
    first.World.Currency.Gems = 7;
    root().Init(first);
    WorldState* world = root().World();

    GameInfoStateData second;
    second.World.Currency.Gems = 99;
    root().Init(second);  // ignored
    EXPECT_EQ(root().World(), world);
    EXPECT_EQ(root().World()->Currency().Gems().Value(), 7);

    // A listener that comes after tests IsLoaded and does not wait.
    if (root().IsLoaded()) seen.push_back("late:at once");
    EXPECT_EQ(seen, (std::vector<std::string>{"early:loaded", "late:at once"}));
    EXPECT_TRUE(root().Loaded.Empty());
}

TEST_F(GameInfoTest, NothingIsGatheredBeforeTheTreeExists) {
    EXPECT_THROW(root().GetStateData(), std::logic_error);
}

// A copy of the real content in a resource root of its own, with one file broken per case.
struct ContentFault {
    const char* name;
    std::function<void(const std::filesystem::path& root)> breakIt;
    std::vector<std::string> expected;  // in the message
};

void Edit(const std::filesystem::path& file, const std::function<void(Engine::Json&)>& change) {
    std::ifstream in(file);
    Engine::Json j = Engine::Json::parse(in);
    change(j);
    std::ofstream(file) << j.dump(2);
}

TEST_F(GameInfoTest, ABadContentFileStopsTheBuildNamingFileAndId) {
    const std::filesystem::path original = Engine::Resources::Root();
    const ContentFault faults[] = {
        {"visitor id used twice",
         [](const auto& r) { Edit(r / "Game/Visitors/3_Tourist.json", [](Engine::Json& j) { j["Id"] = 2; }); },
         {"3_Tourist.json", "visitor kind 2", "also used by", "2_Student.json"}},
        {"negative card bonus",
         [](const auto& r) {
             Edit(r / "Game/Visitors/4_Family.json", [](Engine::Json& j) { j["Blueprints"]["IncreaseBonus"] = -1.0; });
         },
         {"4_Family.json", "visitor kind 4", "card bonus"}},
        {"visitor field of the wrong kind",
         [](const auto& r) { Edit(r / "Game/Visitors/5_Pensioner.json", [](Engine::Json& j) { j["TrustLevel"] = "x"; }); },
         {"5_Pensioner.json", "visitor kind 5", "TrustLevel"}},
        {"no visitor kinds",
         [](const auto& r) {
             for (const auto& file : std::filesystem::directory_iterator(r / "Game/Visitors")) std::filesystem::remove(file);
         },
         {"Game/Visitors/", "no visitor kinds"}},
        {"room needing a room that does not exist",
         [](const auto& r) {
             Edit(r / "Game/Rooms/101_CoffeeCorner.json", [](Engine::Json& j) { j["RequiredRoomId"] = 999; });
         },
         {"101_CoffeeCorner.json", "room 101", "999"}},
        {"departure point on a missing room",
         [](const auto& r) {
             Edit(r / "Game/DeptPoints/2_PlatformB.json", [](Engine::Json& j) { j["ConnectedRoomId"] = 999; });
         },
         {"2_PlatformB.json", "departure point 2"}},
        {"empty rubbish bin",
         [](const auto& r) { Edit(r / "Game/Configs/RubishBinConfig.json", [](Engine::Json& j) { j["Volume"] = 0; }); },
         {"RubishBinConfig", "Volume"}},
    };
    for (const ContentFault& fault : faults) {
        SCOPED_TRACE(fault.name);
        DepartureTests::TempResourceRoot content;
        std::filesystem::copy(original, content.Path(), std::filesystem::copy_options::recursive);
        fault.breakIt(content.Path());
        try {
            root().Init(GameInfoStateData{});
            ADD_FAILURE() << "the build went through";
        } catch (const Engine::ResourceError& e) {
            for (const std::string& part : fault.expected)
                EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what() << " lacks " << part;
        }
        // Nothing half-built is left: the root is still unloaded and no state singleton stays registered.
        EXPECT_FALSE(root().IsLoaded());
        EXPECT_EQ(root().World(), nullptr);
        EXPECT_EQ(WorldState::Instance(), nullptr);
        EXPECT_EQ(BusinessState::Instance(), nullptr);
        EXPECT_EQ(WorldTime::Instance(), nullptr);
    }
    // Once the content is sound again, the same root builds.
    root().Init(GameInfoStateData{});
    EXPECT_TRUE(root().IsLoaded());
}

TEST_F(GameInfoTest, PlayTimeAdvancesByWholeSecondsPerSaveAndDropsTheFraction) {
    GameInfoStateData saved;
    saved.SystemInfo.TotalPlayTime = 100;
    saved.SystemInfo.DateSaved = 132'000'000'000'000'123;
    root().Init(saved);
    EXPECT_EQ(root().SystemInfo()->TotalPlayTime(), 100);

    session.Play(2.6, 0.2f);
    EXPECT_EQ(root().GetStateData().SystemInfo.TotalPlayTime, 102);
    session.Play(2.6, 0.2f);  // 5.2 s since start: 2.6 more, of which 2 count
    EXPECT_EQ(root().GetStateData().SystemInfo.TotalPlayTime, 104);
    // No reading in between, no time: the counter moves only when a save is gathered.
    EXPECT_EQ(root().SystemInfo()->TotalPlayTime(), 104);

    // The loaded save's date stays; every gathered record carries the time of gathering.
    EXPECT_EQ(root().SystemInfo()->DateSaved, 132'000'000'000'000'123);
    EXPECT_EQ(root().GetStateData().SystemInfo.DateSaved, Engine::WallClock::ToFileTime(clock.clock->NowUtc()));
}

// At the largest count the play time stays there: a wrapped, negative time would read as no game at all.
TEST_F(GameInfoTest, PlayTimeSaturatesAtItsLargestCount) {
    constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
    GameInfoStateData saved;
    saved.SystemInfo.TotalPlayTime = Max - 1;
    root().Init(saved);
    session.Play(3.0, 0.2f);
    EXPECT_EQ(root().GetStateData().SystemInfo.TotalPlayTime, Max);  // 3 s more than fits
    session.Play(3.0, 0.2f);
    EXPECT_EQ(root().GetStateData().SystemInfo.TotalPlayTime, Max);  // already there
}

TEST_F(GameInfoTest, SystemRecordIsWrittenWithTheFormatVersion) {
    GameInfoStateData saved;
    saved.SystemInfo.Guid = "0b5a7c1e-2f43-4d8e-9a61-3c0d2b7e8f90";
    saved.SystemInfo.FPS = 30;
    saved.SystemInfo.IsNew = true;
    saved.SystemInfo.BundleVersionCode = 100;
    root().Init(saved);
    root().SystemInfo()->OnGameRated();
    const auto written = root().GetStateData().SystemInfo;
    EXPECT_EQ(written.BundleVersionCode, 101);
    EXPECT_FALSE(written.IsNew);
    EXPECT_EQ(written.Guid, saved.SystemInfo.Guid);
    EXPECT_TRUE(written.IsGameRated);
    EXPECT_EQ(written.FPS, 30);
    EXPECT_EQ(written.LastUniqueId, 1);  // a new counter starts at 1
    EXPECT_FALSE(root().GetStateData().IsNew);
}

TEST_F(GameInfoTest, OfflineEarningsSaveOnlyTheirExtras) {
    struct Case {
        double savedMultiplier;
        int savedTime;
        double tempSeconds;  // the managers' offline seconds
        double multiplier;
        double time;
    };
    const Case cases[] = {{0.0, 0, 0.0, 0.5, 3600.0}, {0.25, 600, 0.0, 0.75, 4200.0}, {0.25, 600, 1800.0, 0.75, 6000.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.savedTime + c.tempSeconds);
        Game::Core::Data::OfflineEarningsStateData saved{c.savedMultiplier, c.savedTime};
        Game::Core::OfflineEarnings earnings(saved);
        Kelbo::Boosters::Common::Booster managers(c.tempSeconds, true);
        if (c.tempSeconds > 0) earnings.TempBonusTime().Add(&managers);
        EXPECT_DOUBLE_EQ(earnings.Multiplier(), c.multiplier);
        EXPECT_DOUBLE_EQ(earnings.Time(), c.time);
        // What is written back is what was read, never the totals: those would grow at every load.
        EXPECT_EQ(earnings.GetStateData().Multiplier, c.savedMultiplier);
        EXPECT_EQ(earnings.GetStateData().Time, c.savedTime);
        EXPECT_FALSE(earnings.IsReceived());
        earnings.Receive();
        EXPECT_TRUE(earnings.IsReceived());
    }
}

TEST_F(GameInfoTest, TutorialCompletesOnceAndIsSaved) {
    root().Init(GameInfoStateData{});
    int completed = 0;
    root().TutorialInfo()->Completed.Add([&] { ++completed; });
    root().TutorialInfo()->SetComplete();
    root().TutorialInfo()->SetComplete();
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(root().GetStateData().TutorialInfo.IsTutorialCompleted);
}

TEST_F(GameInfoTest, SettingsComeFromTheSaveAndGoBackIntoIt) {
    GameInfoStateData saved;
    saved.Settings.IsInitialized = true;
    saved.Settings.FPS = 30;
    saved.Settings.IsMusicOn = false;
    saved.Settings.IsSoundOn = true;
    saved.Settings.Langauge = 30;
    root().Init(saved);
    EXPECT_EQ(session.settings->FPS, 30);
    EXPECT_FALSE(session.settings->IsMusicOn);
    session.settings->IsSoundOn = false;
    const auto written = root().GetStateData().Settings;
    EXPECT_EQ(written.FPS, 30);
    EXPECT_FALSE(written.IsMusicOn);
    EXPECT_FALSE(written.IsSoundOn);
    EXPECT_EQ(written.Langauge, 30);
}

}  // namespace
}  // namespace RootTests
