// Mission goals: what each kind counts at construction and afterwards, when it stops watching, and its texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Game/Core/World/Missions/Goals/BusinessProfitGoal.h"
#include "Game/Core/World/Missions/Goals/PlayTimeGoal.h"
#include "Game/Core/World/Missions/Goals/PurchaseContents.h"
#include "Game/Core/World/Missions/Goals/PurchaseRoom.h"
#include "Game/Core/World/Missions/Goals/PurchaseServicePlaces.h"
#include "Game/Core/World/Missions/Goals/RoomPrestigeGoal.h"
#include "Game/Core/World/Missions/Goals/UpgradeContents.h"
#include "Game/Core/World/Missions/Goals/UpgradeRoom.h"
#include "Game/Core/World/Missions/Goals/UpgradeServicePlaces.h"
#include "Game/Core/World/Missions/Goals/VisitorsServedGoal.h"
#include "game/Missions/MissionsTestSupport.h"

namespace MissionsTests {
namespace {

using namespace Game::Core::World::Missions::Goals;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionType;

using Reports = std::vector<std::pair<double, double>>;

// The numbers mean different things to different kinds. Goals that count places or items take
// count as their target, and the upgrade kinds among them take target as the level to reach. For a
// single room's upgrade, target is the level too, for room points it is the points, and for play
// time the seconds.
MissionConfig Config(MissionType type, int room, std::vector<int> ids = {}, int count = 0, int target = 0,
                     std::string description = "") {
    MissionConfig c;
    c.Id = 1;
    c.MissionType = type;
    c.RoomId = room;
    c.TotalContentIds = std::move(ids);
    c.ContentRequiredCount = count;
    c.TargetProgress = target;
    c.Description = std::move(description);
    return c;
}

// The goal of a story kind, as its mission makes it (play time from no progress).
std::unique_ptr<IGoal> Make(const MissionConfig& config, const MissionContext& context) {
    // Profit and visitor goals are not made here, since their constructors also take a progress
    // and a computed target. They would fall into the default branch and come out as room points,
    // so the tests build them directly.
    switch (config.MissionType) {
        case MissionType::PurchaseRoom: return std::make_unique<PurchaseRoom>(config, context);
        case MissionType::PurchaseServicePlace: return std::make_unique<PurchaseServicePlaces>(config, context);
        case MissionType::PurchaseContent: return std::make_unique<PurchaseContents>(config, context);
        case MissionType::UpgradeRoom: return std::make_unique<UpgradeRoom>(config, context);
        case MissionType::UpgradeServicePlace: return std::make_unique<UpgradeServicePlaces>(config, context);
        case MissionType::UpgradeContent: return std::make_unique<UpgradeContents>(config, context);
        case MissionType::PlayTime: return std::make_unique<PlayTimeGoal>(config, 0.0);
        default: return std::make_unique<RoomPrestigeGoal>(config, context);
    }
}

// Every (progress, target) a goal reports.
class Recorder {
public:
    // The handler keeps a pointer to this recorder, so it has to stay where it was built. It is
    // added after the goal is constructed and therefore sees only later reports, not the first
    // count. The list is declared before the token, so it exists by the time the handler can be
    // called.
    explicit Recorder(IGoal& goal) : _goal(goal), _token(goal.ProgressChanged().Add([this](double p, double t) {
                                                   reports.emplace_back(p, t);
                                               })) {}
    // The goal must still be alive here. Each test declares the recorder after its goal, so the
    // recorder is destroyed first.
    ~Recorder() { _goal.ProgressChanged().Remove(_token); }
    Reports reports;

private:
    IGoal& _goal;
    Engine::EventToken _token;
};

class GoalsTest : public ::testing::Test {
protected:
    // The scene comes before the station so that it is set up first and taken down last.
    Scene scene;
    SmallStation station;
};

TEST_F(GoalsTest, EachKindCountsTheWorldAsItIsWhenBuilt) {
    // These levels are set before any goal exists, so what the goals show can only come from their
    // own first count and not from an event.
    station.Place(1, 1).Upgradable().SetLevel(2);
    station.Item(1, 1).Upgradable().SetLevel(1);
    // Level 4 serves two cases: it is at or above the wanted level 3, so one of the three items
    // counts, and at 5 points a level it gives the 20 room points.
    station.Item(2, 2).Upgradable().SetLevel(4);
    struct Case {
        const char* name;
        MissionConfig config;
        double progress;
        double target;
    };
    // The last two columns are the expected progress and target. A goal for a single room has the
    // target 1, done or not done, whatever level it asks for; the counting goals have their
    // required count.
    const Case cases[] = {
        {"open room", Config(MissionType::PurchaseRoom, 2), 1, 1},
        {"closed room", Config(MissionType::PurchaseRoom, 1), 0, 1},
        {"room at the level", Config(MissionType::UpgradeRoom, 2, {}, 0, 1), 1, 1},
        {"room below the level", Config(MissionType::UpgradeRoom, 2, {}, 0, 2), 0, 1},
        // Place 3 is not in the room: it is skipped, so only places 1 and 2 count.
        {"places, one missing", Config(MissionType::PurchaseServicePlace, 1, {1, 2, 3}, 2), 1, 2},
        {"content", Config(MissionType::PurchaseContent, 1, {1, 2}, 2), 1, 2},
        {"places at a level", Config(MissionType::UpgradeServicePlace, 1, {1, 2}, 1, 2), 1, 1},
        {"content at a level", Config(MissionType::UpgradeContent, 2, {1, 2, 3}, 2, 3), 1, 2},
        {"room points", Config(MissionType::RoomPrestige, 2, {}, 0, 30), 20, 30},
        {"a room that is not there", Config(MissionType::PurchaseRoom, 99), 0, 1},
    };
    for (const Case& c : cases) {
        // The goal is built and read without anything happening in between. The room that is not
        // there must give 0 of 1 rather than fail.
        const std::unique_ptr<IGoal> goal = Make(c.config, station.context);
        EXPECT_EQ(goal->Progress(), c.progress) << c.name;
        EXPECT_EQ(goal->TargetProgress(), c.target) << c.name;
    }
}

TEST_F(GoalsTest, RoomGoalsReportTheirTargetOnceAndStopWatching) {
    PurchaseRoom open(Config(MissionType::PurchaseRoom, 1), station.context);
    Recorder opened(open);
    station.Room(1).SetOpenState(true);
    // Closing the room again does not take the progress back, and opening it a second time brings
    // no second report.
    station.Room(1).SetOpenState(false);
    station.Room(1).SetOpenState(true);
    EXPECT_EQ(opened.reports, (Reports{{1, 1}}));
    EXPECT_EQ(open.ProgressToString(), "1/1");

    // Already at the level: done at once, and the level is never watched.
    auto& level = station.Room(2).Improvement().Upgradable().Level();
    // Room 2 starts at level 1, which is the level asked for here.
    UpgradeRoom reached(Config(MissionType::UpgradeRoom, 2, {}, 0, 1), station.context);
    EXPECT_EQ(reached.Progress(), 1.0);
    // Receivers are looked up by the address of the goal, so this shows that the goal did not
    // subscribe at all.
    EXPECT_FALSE(level.ValueChanged().HasReceiver(&reached));

    UpgradeRoom upgrade(Config(MissionType::UpgradeRoom, 2, {}, 0, 3), station.context);
    Recorder upgraded(upgrade);
    // The text shows done or not done, not the level: level 1 on the way to 3 is 0/1 and not 1/3.
    EXPECT_EQ(upgrade.ProgressToString(), "0/1");
    station.Room(2).Improvement().Upgradable().Upgrade();  // 2: not yet
    station.Room(2).Improvement().Upgradable().Upgrade();  // 3
    // This takes the room to level 4. The goal dropped its subscription at level 3, so the list
    // still holds a single report.
    station.Room(2).Improvement().Upgradable().Upgrade();
    EXPECT_EQ(upgraded.reports, (Reports{{1, 1}}));
    EXPECT_FALSE(level.ValueChanged().HasReceiver(&upgrade));
}

TEST_F(GoalsTest, LevelCountsRecountOnlyForLevelsAtTheTarget) {
    station.Place(1, 1).Upgradable().SetLevel(2);
    station.Place(1, 2).Upgradable().SetLevel(1);
    // Both places have to reach level 3. They start at 2 and 1, so the first count is 0 of 2.
    UpgradeServicePlaces goal(Config(MissionType::UpgradeServicePlace, 1, {1, 2}, 2, 3), station.context);
    Recorder recorder(goal);
    EXPECT_EQ(goal.Progress(), 0.0);

    // Reaching level 3 makes the goal count all its places again: one of them is there now, so it
    // reports 1 of 2.
    station.Place(1, 1).Upgradable().SetLevel(3);
    EXPECT_EQ(recorder.reports, (Reports{{1, 2}}));
    station.Place(1, 2).Upgradable().SetLevel(2);  // below the level: no recount
    EXPECT_EQ(recorder.reports.size(), 1u);
    station.Place(1, 2).Upgradable().SetLevel(3);
    EXPECT_EQ(recorder.reports, (Reports{{1, 2}, {2, 2}}));
    EXPECT_EQ(goal.ProgressToString(), "2/2");
}

TEST_F(GoalsTest, CountingGoalsPassTheirTargetUntilClearedAndShowTheSmaller) {
    // Three items are listed but one is enough, which leaves room to buy past the target.
    PurchaseContents goal(Config(MissionType::PurchaseContent, 2, {1, 2, 3}, 1), station.context);
    station.Item(2, 1).Upgradable().Upgrade();
    station.Item(2, 2).Upgradable().Upgrade();
    EXPECT_EQ(goal.Progress(), 2.0) << "counting goals never clamp";
    // Only the text is limited: it shows the smaller of progress and target, while Progress itself
    // goes on to 2.
    EXPECT_EQ(goal.ProgressToString(), "1/1");

    // Clear ends the watching but keeps the count, so the third purchase leaves the progress at 2.
    goal.Clear();
    station.Item(2, 3).Upgradable().Upgrade();
    EXPECT_EQ(goal.Progress(), 2.0);
    EXPECT_FALSE(station.Item(2, 3).OpenChanged().HasReceiver(&goal));

    // Room points: 5 a level of the room's places and content, followed on every change, shown up to the target.
    station.Item(2, 1).Upgradable().SetLevel(2);
    // Items 1, 2 and 3 now stand at levels 2, 1 and 1, so the first count is 4 levels x 5 = 20
    // points, already twice the target.
    RoomPrestigeGoal points(Config(MissionType::RoomPrestige, 2, {}, 0, 10), station.context);
    EXPECT_EQ(points.Progress(), 20.0);
    EXPECT_EQ(points.ProgressToString(), "10/10");
    // One more level makes 5 x 5 = 25. Unlike the goals for opening or upgrading a room, this one
    // goes on watching after its target is reached.
    station.Item(2, 2).Upgradable().Upgrade();
    EXPECT_EQ(points.Progress(), 25.0);
    points.Clear();
    // A goal still watching would show 30 now.
    station.Item(2, 2).Upgradable().Upgrade();
    EXPECT_EQ(points.Progress(), 25.0);

    // A goal that goes while still watching leaves nothing behind.
    auto watching = std::make_unique<UpgradeContents>(Config(MissionType::UpgradeContent, 2, {3}, 1, 5), station.context);
    // The address is kept because the pointer is empty after the reset. It serves only as a key
    // for HasReceiver and is not followed.
    const void* address = watching.get();
    auto& level = station.Item(2, 3).Upgradable().Level();
    // Level 5 is far off, so the goal is still subscribed. Without this check the one after the
    // reset could pass for a goal that had not watched at all.
    ASSERT_TRUE(level.ValueChanged().HasReceiver(address));
    watching.reset();
    EXPECT_FALSE(level.ValueChanged().HasReceiver(address));
    station.Item(2, 3).Upgradable().Upgrade();  // would reach the freed goal otherwise
}

TEST_F(GoalsTest, PlayTimeCountsWholeSecondsCarryingTheFraction) {
    // The goal starts from a restored progress of 1 second and needs 2 more to reach 3.
    PlayTimeGoal goal(Config(MissionType::PlayTime, 0, {}, 0, 3), 1.0);
    Recorder recorder(goal);
    scene.ticker->TimeTick.Raise(0.4f);
    scene.ticker->TimeTick.Raise(0.4f);
    // 0.4 + 0.4 = 0.8 is not a whole second yet, so nothing is reported.
    EXPECT_TRUE(recorder.reports.empty());
    scene.ticker->TimeTick.Raise(0.4f);  // 1.2: one second, 0.2 carried
    EXPECT_EQ(recorder.reports, (Reports{{2, 3}}));
    scene.ticker->TimeTick.Raise(0.8f);  // 1.0: the target, reported once more as the target
    EXPECT_EQ(recorder.reports, (Reports{{2, 3}, {3, 3}, {3, 3}}));
    // With the target reached the goal leaves the ticker, and later ticks cost nothing and report
    // nothing.
    EXPECT_FALSE(scene.ticker->TimeTick.HasReceiver(&goal));

    // A restored progress past the target is held at the target at the first tick.
    PlayTimeGoal restored(Config(MissionType::PlayTime, 0, {}, 0, 60), 75.0);
    Recorder late(restored);
    // A tenth of a second adds no whole second, so this report comes from the check against the
    // target alone: 75 is brought down to 60.
    scene.ticker->TimeTick.Raise(0.1f);
    EXPECT_EQ(late.reports, (Reports{{60, 60}}));

    // On the running heartbeat: 65 s of frames are 1 minute 5 seconds.
    PlayTimeGoal played(Config(MissionType::PlayTime, 0, {}, 0, 600), 0.0);
    scene.Play(65.0);
    // The progress counts seconds; only the text splits them, 65 = 1 x 60 + 5, and it leaves out
    // the target of 600.
    EXPECT_EQ(played.Progress(), 65.0);
    EXPECT_EQ(played.ProgressToString(), "01m : 05s");
}

TEST_F(GoalsTest, ProfitCountsAddsAndReportsTheOvershootOnce) {
    // The goal works towards the 500 passed in, not the 5 in its config, and starts at a restored
    // 450.
    BusinessProfitGoal goal(Config(MissionType::BusinessProfit, 0, {}, 0, 5), 450.0, 500.0, station.context);
    Recorder recorder(goal);
    station.money.AddSilent(1000.0);  // offline earnings: not counted
    // Setting the balance is not earning: neither this nor the silent addition moves the goal,
    // although both change the money.
    station.money.Set(5000.0);
    EXPECT_TRUE(recorder.reports.empty());
    // 450 + 100 = 550 is reported first as it is, then once more held at the target of 500.
    station.money.Add(100.0);
    EXPECT_EQ(recorder.reports, (Reports{{550, 500}, {500, 500}}));
    // After that the goal has stopped listening, so a further profit adds no report.
    station.money.Add(100.0);
    EXPECT_EQ(recorder.reports.size(), 2u);
    EXPECT_EQ(goal.ProgressToString(), "500/500");
}

TEST_F(GoalsTest, VisitorsCountEveryPaidServiceUpToTheTarget) {
    VisitorsServedGoal goal(Config(MissionType::VisitorServed, 0, {}, 0, 1), 0.0, 2.0, station.context);
    Recorder recorder(goal);
    // The room is opened and its place and item are bought first, so that there is a service point
    // that can serve and earn.
    station.Room(1).SetOpenState(true);
    station.Place(1, 1).Upgradable().Upgrade();
    station.Item(1, 1).Upgradable().Upgrade();
    auto& point = *station.Room(1).Service().GetPoints().front();
    for (int i = 0; i < 3; ++i) {
        point.Serve();
        // Each service gets 5.5 seconds to run before the next one is asked for, so the three do
        // not overlap.
        scene.Play(5.5);
    }
    // No report goes past the target of 2, although three visitors were served.
    EXPECT_EQ(recorder.reports, (Reports{{1, 2}, {2, 2}, {2, 2}}));
    EXPECT_GT(station.money.Value(), 0.0) << "the services were paid";
    EXPECT_EQ(goal.ProgressToString(), "2/2");
}

TEST_F(GoalsTest, DescriptionsFillTheirPatternsWithLocalizedNames) {
    struct Case {
        MissionConfig config;
        std::string expected;
    };
    // The patterns ending in .one name a single item, while .many gives the required number. With
    // places 1 and 2 listed and one of them required, the name is that of the first, the Coffee
    // Counter. An item that is missing adds no name, which leaves two spaces in the last text.
    const Case cases[] = {
        {Config(MissionType::PurchaseRoom, 1, {}, 0, 0, "mission.purchase_room"), "Open the Coffee Corner"},
        {Config(MissionType::PurchaseServicePlace, 1, {1, 2}, 1, 0, "mission.purchase_place.one"),
         "Buy the Coffee Counter in the Coffee Corner"},
        {Config(MissionType::UpgradeContent, 1, {1}, 1, 3, "mission.upgrade_content.one"),
         "Upgrade the Tables in the Coffee Corner to level 3"},
        {Config(MissionType::UpgradeServicePlace, 1, {1, 2}, 2, 4, "mission.upgrade_place.many"),
         "Upgrade 2 service places in the Coffee Corner to level 4"},
        {Config(MissionType::UpgradeRoom, 2, {}, 0, 2, "mission.upgrade_room"), "Upgrade the Lounge to level 2"},
        {Config(MissionType::RoomPrestige, 2, {}, 0, 10, "mission.room_prestige"),
         "Reach 10 upgrade points in the Lounge"},
        {Config(MissionType::PlayTime, 0, {}, 0, 600, "mission.play_time"), "Play for 10m : 00s"},
        // The first listed item is not in the room: its name is empty, the description is still made.
        {Config(MissionType::PurchaseContent, 1, {9, 1}, 1, 0, "mission.purchase_content.one"),
         "Buy the Tables in the Coffee Corner"},
        {Config(MissionType::PurchaseContent, 1, {9}, 1, 0, "mission.purchase_content.one"),
         "Buy the  in the Coffee Corner"},
    };
    for (const Case& c : cases) {
        // The texts are read from a goal built on the station, as the names are looked up through
        // its rooms and not taken from the config.
        const std::unique_ptr<IGoal> goal = Make(c.config, station.context);
        EXPECT_EQ(goal->GetDescription(), c.expected);
    }

    // Daily targets are short big-number texts with two digits.
    BusinessProfitGoal profit(Config(MissionType::BusinessProfit, 0, {}, 0, 5, "daily.business_profit"), 0.0,
                              12345.0, station.context);
    // The text takes the computed target of 12345 and not the 5 from the config.
    EXPECT_EQ(profit.GetDescription(), "Earn 12.34K money");
    EXPECT_EQ(profit.ProgressToString(), "0/12.34K");
    VisitorsServedGoal visitors(Config(MissionType::VisitorServed, 0, {}, 0, 2, "daily.visitors_served"), 3.0, 40.0,
                                station.context);
    EXPECT_EQ(visitors.GetDescription(), "Serve 40 visitors");
    // Numbers below a thousand are shown whole and without a suffix, and the restored 3 visitors
    // appear at once.
    EXPECT_EQ(visitors.ProgressToString(), "3/40");
}

}  // namespace
}  // namespace MissionsTests
