// Daily missions: a seeded draw at the first start of a local day, restored on the same day and drawn anew after
// local midnight, targets computed from the station when drawn, and paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Game/Core/World/Departure/DeptPointStateCollection.h"
#include "Game/Core/World/Missions/DailyMissions.h"
#include "Game/Core/World/Missions/Data/MissionConfigLoader.h"
#include "Game/Core/World/Missions/MissionCollection.h"
#include "Kelbo/Common/Extensions/ListExtension.h"
#include "game/Missions/MissionsTestSupport.h"

namespace MissionsTests {
namespace {

using Game::Core::World::Missions::DailyMission;
using Game::Core::World::Missions::DailyMissions;
using Game::Core::World::Missions::Data::DailyMissionGroupConfig;
using Game::Core::World::Missions::Data::DailyMissionsStateData;
using Game::Core::World::Missions::Data::DailyMissionStateData;
using Game::Core::World::Missions::Data::MissionConfig;
using Game::Core::World::Missions::Data::MissionType;
using Game::Purchasing::Data::RewardType;

// Expected dates are written as local civil times and pass through the UTC instant to file time,
// the form LastUpdateDate is kept in, so they can be compared directly with saved data.
std::int64_t FileTimeOfLocal(Engine::CivilTime local) {
    return Engine::WallClock::ToFileTime(Engine::WallClock::FromLocal(local));
}

// The ids come back in the order the set holds them, so comparing two results checks the order of
// the draw as well as its members.
std::vector<int> ConfigIds(const DailyMissions& set) {
    std::vector<int> ids;
    for (const DailyMission& mission : set) ids.push_back(mission.Config().Id);
    return ids;
}

// The daily data is wrapped in a whole mission record with its other member left empty and turned
// to JSON, so one text comparison covers each field that is written to a save.
std::string ContentText(const DailyMissionsStateData& data) {
    return Engine::ToJsonText(Game::Core::World::Missions::Data::MissionCollectionStateData{data, {}});
}

TEST(DailyMissions, AFirstStartDrawsASeededSetDatedTodaysLocalMidnight) {
    Scene scene({2024, 6, 14, 0, 20, 0, 0});  // 22:20 UTC the day before: the local date decides
    Station station(scene);
    // The set is drawn while the station is being built; nothing has to be played before it can be
    // read.
    const DailyMissions& set = station.world->Missions().DailyMissions();
    EXPECT_EQ(set.Count(), set.Config().CountPerDay);
    const auto data = set.GetStateData();
    // At 00:20 local time the UTC date is still the 13th, so a date taken from UTC would give
    // another midnight and fail here.
    EXPECT_EQ(data.LastUpdateDate, FileTimeOfLocal({2024, 6, 14, 0, 0, 0, 0}));
    std::set<int> ids;
    for (const DailyMissionStateData& record : data.Content) {
        ids.insert(record.ConfigId);
        EXPECT_FALSE(record.IsCompleted);
        EXPECT_FALSE(record.IsCollected);
        EXPECT_EQ(record.Progress, 0.0);
        EXPECT_GT(record.TargetProgress, 0.0);
    }
    // A std::set drops duplicates, so a mission drawn twice would leave fewer ids than
    // CountPerDay.
    EXPECT_EQ(static_cast<int>(ids.size()), set.Config().CountPerDay) << "no mission twice";

    // The pool is shuffled with the game's random source and the first CountPerDay of it are today's.
    const DailyMissionGroupConfig pool = Game::Core::World::Missions::Data::MissionConfigLoader::LoadDaily(station.Rooms());
    // The pool must be strictly larger than a day's set. With equal sizes every draw would hold
    // the same missions and only their order could differ.
    ASSERT_GT(static_cast<int>(pool.Missions.size()), pool.CountPerDay);
    MissionContext context;
    context.Rooms = &station.Rooms();
    std::set<std::vector<int>> draws;
    // The source is seeded twice for each seed, once before the draw and once before the reference
    // shuffle, because the first of them uses up random numbers. Without the second seeding the
    // shuffle would go on from where the draw stopped and give another order.
    for (std::uint32_t seed : {7u, 8u, 9u, 10u}) {
        Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(seed));
        // Empty saved data stands for a save without a set, so the constructor draws; the seed
        // therefore has to be in place before this line.
        DailyMissions drawn({}, pool, context);
        std::vector<MissionConfig> shuffled = pool.Missions;
        Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(seed));
        Kelbo::Common::Extensions::ListExtension::Shuffle(shuffled);
        std::vector<int> expected;
        // Order counts here: a random number taken by the draw before its shuffle would shift the
        // sequence and change these ids.
        for (int i = 0; i < pool.CountPerDay; ++i) expected.push_back(shuffled[i].Id);
        EXPECT_EQ(ConfigIds(drawn), expected) << "seed " << seed;
        draws.insert(ConfigIds(drawn));
    }
    // Two of the four seeds may happen to agree; the check only fails when all four give the same
    // ids in the same order.
    EXPECT_GT(draws.size(), 1u) << "other seeds, other sets";
}

// A day's set as a save from 23:50 local time holds it: a finished play-time mission, a profit and a visitors one.
DailyMissionsStateData SavedSet() {
    DailyMissionsStateData saved;
    // The set is dated by the midnight that began its day, not by the time of saving, so one
    // comparison of midnights tells whether it is still today's.
    saved.LastUpdateDate = FileTimeOfLocal({2024, 6, 14, 0, 0, 0, 0});
    // Each record is config id, completed, collected, progress and target. Mission 1 is finished
    // at 600 of 600 but not collected, mission 5 stands at 10 of 5000 and mission 8 at 3 of 80.
    // The targets are saved too, so a restored mission keeps the one it was drawn with.
    saved.Content = {{1, true, false, 600.0, 600.0}, {5, false, false, 10.0, 5000.0}, {8, false, false, 3.0, 80.0}};
    return saved;
}

TEST(DailyMissions, TheSameLocalDayRestoresTheSetAndAnotherDayDrawsANewOne) {
    struct Case {
        const char* name;
        Engine::CivilTime start;
        DailyMissionsStateData saved;
        bool restored;
    };
    DailyMissionsStateData unknown = SavedSet();
    // One unknown id is enough to give up the whole set, even though the other two missions are
    // still in the pool.
    unknown.Content[2].ConfigId = 77;  // no longer in the pool
    const Case cases[] = {
        {"later the same day", {2024, 6, 14, 23, 59, 30, 0}, SavedSet(), true},
        {"just after midnight", {2024, 6, 15, 0, 0, 1, 0}, SavedSet(), false},
        {"a mission no longer configured", {2024, 6, 14, 23, 0, 0, 0}, unknown, false},
        {"a save without daily missions", {2024, 6, 14, 9, 0, 0, 0}, DailyMissionsStateData{}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene(c.start);
        // The seed is set before the station is built, since that is when a new set would be
        // drawn; this keeps the three cases that draw repeatable.
        Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(3));
        Game::Core::World::Data::WorldStateData record;
        record.Missions.DailyMissions = c.saved;
        Station station(scene, record);
        const DailyMissions& set = station.world->Missions().DailyMissions();
        const auto data = set.GetStateData();
        if (c.restored) {
            // Equal text means that ids, flags, progress, targets and the date all came through
            // the restore unchanged.
            EXPECT_EQ(ContentText(data), ContentText(c.saved));
            // The saved data alone does not show that the goals were rebuilt, so the live missions
            // are asked too. GetItem takes a position in the set here, not a config id: 0, 1 and 2
            // are missions 1, 5 and 8.
            EXPECT_TRUE(set.GetItem(0)->IsCompleted());
            EXPECT_EQ(set.GetItem(1)->Goal().Progress(), 10.0);
            EXPECT_EQ(set.GetItem(2)->Goal().TargetProgress(), 80.0);
            continue;
        }
        // For the unknown mission this date equals the saved one, as both are midnight of the
        // 14th. There it is the loop below that shows a new draw: the old set had a completed
        // mission and progress above zero.
        EXPECT_EQ(data.LastUpdateDate, FileTimeOfLocal({c.start.year, c.start.month, c.start.day, 0, 0, 0, 0}))
            << "a new set is dated today's local midnight";
        EXPECT_EQ(set.Count(), set.Config().CountPerDay);
        for (const DailyMissionStateData& mission : data.Content) {
            EXPECT_FALSE(mission.IsCompleted);
            EXPECT_EQ(mission.Progress, 0.0);
        }
    }
}

// The date is compared only when a set is built. A player who is in the middle of a mission at
// midnight keeps it, and the change comes with the next start.
TEST(DailyMissions, ARunGoingPastMidnightKeepsItsSetUntilTheNextStart) {
    Scene scene({2024, 6, 14, 23, 59, 0, 0});
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(11));
    Game::Core::World::Data::WorldStateData record;
    record.Missions.DailyMissions = SavedSet();
    Game::Core::World::Data::WorldStateData saved;
    {
        // The inner scope ends this station before the next one is built, as a restart does, while
        // the scene and its clock go on. The state is copied out to the outer variable first.
        Station station(scene, record);
        scene.Play(120.0, 1.0f / 3.0f);  // now 00:01 the next day
        saved = station.world->GetStateData();
        EXPECT_EQ(ConfigIds(station.world->Missions().DailyMissions()), (std::vector<int>{1, 5, 8}));
        EXPECT_EQ(saved.Missions.DailyMissions.LastUpdateDate, SavedSet().LastUpdateDate);
    }
    // The saved set is still dated the 14th and the clock now shows the 15th, so building from it
    // draws a new set.
    Station restarted(scene, saved);
    EXPECT_EQ(restarted.world->GetStateData().Missions.DailyMissions.LastUpdateDate,
              FileTimeOfLocal({2024, 6, 15, 0, 0, 0, 0}));
}

TEST(DailyMissions, ARestoredMissionGoesOnAndIsPaidOnce) {
    Scene scene({2024, 6, 14, 12, 0, 0, 0});
    Game::Core::World::Data::WorldStateData record;
    record.Missions.DailyMissions = SavedSet();
    Station station(scene, record);
    DailyMissions& set = station.world->Missions().DailyMissions();
    // Position 1 is mission 5, the profit mission saved at 10 of 5000. It is held by reference, so
    // the station has to outlive it.
    DailyMission& profit = *set.GetItem(1);
    int completed = 0;
    int collected = 0;
    profit.Completed.Add([&] { ++completed; });
    profit.Collected.Add([&] { ++collected; });

    // Collecting too early must do nothing at all: no event here, and the mission can still be
    // paid normally further down.
    profit.Collect();
    EXPECT_EQ(collected, 0) << "not completed yet";
    // The restored 10 counts on: 10 + 4000 = 4010, shown as 4.01K.
    station.world->Currency().Money().Add(4000.0);
    EXPECT_EQ(profit.ProgressToString(), "4.01K/5.00K");
    // 4010 + 2000 = 6010 passes the target of 5000, which completes the mission and raises
    // Completed a single time.
    station.world->Currency().Money().Add(2000.0);
    EXPECT_TRUE(profit.IsCompleted());
    EXPECT_EQ(completed, 1);

    // The gems are read after completion and before collecting, so the difference below is the
    // reward alone.
    const double gems = station.world->Currency().Gems().Value();
    profit.Collect();
    // The second call is the point of the test: the event count stays at 1 and the gems grow by
    // one RewardCount, not two.
    profit.Collect();
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(station.world->Currency().Gems().Value() - gems, profit.Config().RewardCount);
    // The gem comparison only makes sense for a reward in hard currency, so a change of the reward
    // type in the configuration stops the test here.
    ASSERT_EQ(profit.Config().RewardType, RewardType::HardCurrency);
    const auto data = set.GetStateData().Content.at(1);
    EXPECT_TRUE(data.IsCompleted);
    EXPECT_TRUE(data.IsCollected);
    // The saved progress is held at the target: 5000, not the 6010 that was earned.
    EXPECT_EQ(data.Progress, 5000.0);

    // Restored completed and collected: neither event again, nothing more to pay.
    Station again(scene, station.world->GetStateData());
    // This is a second world built from the first one's state, so its own gems have to be compared
    // before and after, not those of the first station.
    DailyMission& restored = *again.world->Missions().DailyMissions().GetItem(1);
    EXPECT_TRUE(restored.IsCollected());
    const double before = again.world->Currency().Gems().Value();
    restored.Collect();
    EXPECT_EQ(again.world->Currency().Gems().Value(), before);
}

// Room 101 with one bought place of 15 s (4 services a minute) and a paid item; room 201 with its place not bought.
std::vector<RoomsTests::RoomConfig> TargetRooms() {
    using RoomsTests::ImprovedBonusType;
    RoomsTests::RoomConfig cafe = RoomsTests::Room(101, ImprovedBonusType::ServiceProfit, 1);
    cafe.ServicePlaces = {RoomsTests::Place(1, 1, 15.0, 0.0, 1)};
    // The 3.0 of this item is what one service brings in; the targets test relies on it when it
    // expects 3.0 money after a single service.
    cafe.Content = {RoomsTests::Object(1, ImprovedBonusType::ServiceProfit, 3.0, 0.0, 1)};
    RoomsTests::RoomConfig tickets = RoomsTests::Room(201, ImprovedBonusType::Flow, 1);
    tickets.ServicePlaces = {RoomsTests::Place(1, 1, 5.0)};
    return {cafe, tickets};
}

// The meaning of the target depends on the kind. For visitors and profit it is a multiplier of a
// rate read from the station, for play time it is the number of seconds itself. The description is
// the same for all kinds, as these tests do not read the texts.
MissionConfig Daily(int id, MissionType type, int target) {
    MissionConfig c;
    c.Id = id;
    c.MissionType = type;
    c.TargetProgress = target;
    c.Description = "daily.visitors_served";
    c.RewardType = RewardType::HardCurrency;
    c.RewardCount = 5;
    return c;
}

// The shuffle decides where a mission ends up, so it is looked up by kind and not by position. The
// pointer leads into the set and is valid only while the set lives; a kind that was not drawn
// gives nullptr.
const DailyMission* OfKind(const DailyMissions& set, MissionType type) {
    for (const DailyMission& mission : set)
        if (mission.Config().MissionType == type) return &mission;
    return nullptr;
}

TEST(DailyMissions, TargetsAreComputedWhenDrawnAndAlwaysFinite) {
    Scene scene;
    // Money, rooms and handler are declared before the set because the context holds only their
    // addresses. Locals are destroyed in reverse order, so the set goes first and its missions
    // cannot outlive what they watch.
    Kelbo::Common::Currency::DoubleCurrency money{0.0};
    Game::Core::World::Rooms::RoomStateCollection rooms({}, TargetRooms());
    Game::Core::ServiceRoomHandler handler(rooms, money);
    MissionContext context;
    context.Rooms = &rooms;
    context.Money = &money;
    context.ServiceRoomHandler = &handler;
    DailyMissionGroupConfig config;
    // The count equals the size of the pool, so all four missions are drawn whatever the shuffle
    // does.
    config.CountPerDay = 4;
    config.Missions = {Daily(1, MissionType::VisitorServed, 3), Daily(2, MissionType::BusinessProfit, 2),
                       Daily(3, MissionType::PlayTime, 60), Daily(4, MissionType::PurchaseRoom, 1)};
    DailyMissions set({}, config, context);

    // Visitors: max(4 a minute, 10) x 2 x 3.
    const DailyMission* visitors = OfKind(set, MissionType::VisitorServed);
    ASSERT_NE(visitors, nullptr);
    EXPECT_EQ(visitors->TargetProgress(), 60.0);
    // Profit: no passengers and no entrance flow, so the ratio is not a number; the floor of 100 decides.
    const DailyMission* profit = OfKind(set, MissionType::BusinessProfit);
    ASSERT_NE(profit, nullptr);
    EXPECT_EQ(profit->TargetProgress(), 200.0);
    // JSON has no number for a NaN, so the saved text is checked as well: the target has to appear
    // there as the plain number 200.0.
    EXPECT_NE(Engine::ToJsonText(set.GetStateData()).find(R"("ConfigId":2,"IsCompleted":false,"IsCollected":false,)"
                                                          R"("Progress":0.0,"TargetProgress":200.0)"),
              std::string::npos);
    // Play time has neither a rate nor a floor: the configured 60 seconds are the target as they
    // stand.
    EXPECT_EQ(OfKind(set, MissionType::PlayTime)->Goal().TargetProgress(), 60.0);
    // A kind that is not a daily kind gives an empty mission that never completes and pays nothing.
    DailyMission& other = const_cast<DailyMission&>(*OfKind(set, MissionType::PurchaseRoom));
    // The empty mission still takes its place in the set and keeps its config, which is why it
    // could be found by kind.
    EXPECT_TRUE(other.IsEmpty());
    EXPECT_FALSE(other.IsCompleted());
    other.Collect();
    EXPECT_FALSE(other.IsCollected());

    // Served visitors count: every paid service of the café.
    auto& point = *rooms.GetItem(101)->Service().GetPoints().front();
    point.Serve();
    // 16 seconds are just enough for one service of 15 seconds, so one visitor and one payment of
    // 3.0 are expected.
    scene.Play(16.0);
    EXPECT_EQ(visitors->Goal().Progress(), 1.0);
    EXPECT_EQ(money.Value(), 3.0);
}

TEST(DailyMissions, TheProfitTargetReadsTheStationsRates) {
    Scene scene;
    Game::Core::World::Data::WorldStateData record;
    // This station only supplies a complete default state to edit. Its world is destroyed before
    // the second station is built in the same scene.
    Station first(scene);
    record = first.world->GetStateData();
    first.world.reset();
    // A café earning well and a second route whose passengers are more than the tickets hall lets in.
    for (auto& room : record.Business.Rooms.Content) {
        if (room.Id != 101) continue;
        // The raised levels lift the rooms' profit above 100 an hour, so that the floor does not
        // hide the formula under test; the assertion on rooms below makes sure of it.
        room.Improvement.Level = 4;
        for (auto& place : room.Service.Places) place.Level = 5;
        for (auto& item : room.Content.Content) item.Level = 6;
    }
    for (auto& point : record.Business.DeptPoints.Content)
        for (auto& route : point.Routes.Content)
            if (point.Id == 1 && route.Id == 2) route.IsOpen = true;
    // The missions saved by the first station are dropped, so the second one starts without a set
    // and draws its own.
    record.Missions = {};

    Station station(scene, record);
    auto& business = station.world->Business();
    const double rooms = business.Rooms().ProfitPerHour().Value();
    const double entrance = business.Rooms().GetItem(201)->Service().Flow().Value();
    const double passengers = business.DeptPoints().PassangersPerHour().Value();
    const double tickets = business.DeptPoints().ProfitPerHour().Value();
    // Only entrance / passengers of the ticket profit counts towards the target. With 300 let in
    // for 600 passengers, for example, half of it would. The expected sum uses this bare ratio, so
    // it has to be below 1 here.
    ASSERT_GT(passengers, entrance) << "the ratio must be below 1 for this check";
    ASSERT_GT(rooms, 100.0);

    // The 3 is the multiplier at the end of the expected sum; the id plays no part in it.
    MissionConfig config = Daily(9, MissionType::BusinessProfit, 3);
    MissionContext context;
    context.Rooms = &business.Rooms();
    context.DeptPoints = &business.DeptPoints();
    EXPECT_DOUBLE_EQ(DailyMission::ProfitTarget(context, config), (rooms + entrance / passengers * tickets) * 3.0);
    // The visitors target reads the café's flow, not the tickets hall's.
    const double cafe = business.Rooms().GetItem(101)->Service().Flow().Value();
    // The product is cut to a whole number. A flow of 12.6 a minute would give 12.6 x 2 x 2 = 50.4
    // and a target of 50, while a flow below 10 would count as 10 and give 40.
    EXPECT_EQ(DailyMission::VisitorsTarget(context, Daily(10, MissionType::VisitorServed, 2)),
              std::trunc(std::max(cafe, 10.0) * 2.0 * 2.0));
}

}  // namespace
}  // namespace MissionsTests
