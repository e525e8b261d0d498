// A route's cycle on a stepped world clock: the call, the bus in, the boarding, the departure with its profit and
// the next cycle; resuming a saved cycle in each window; a full platform, a capacity of 0, a closed route.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "game/GameWorld/Departure/DepartureWorld.h"

namespace DepartureTests {
namespace {

using Action = Route::ActionType;

// Drops the date: the same hour and minute on two different days compare equal.
std::pair<int, int> HourMinute(Engine::Instant t) {
    const Engine::CivilTime c = Engine::WallClock::ToUtcCivil(t);
    return {c.hour, c.minute};
}

// Compares axis by axis, each within 0.01, to absorb float rounding at the end of a movement.
bool Near(Engine::Vector3 a, Engine::Vector3 b) {
    return std::fabs(a.x - b.x) < 0.01f && std::fabs(a.y - b.y) < 0.01f && std::fabs(a.z - b.z) < 0.01f;
}

class RouteTest : public DepartureWorld {
protected:
    // Reads the bonus from the same kinds the route was bound to, so the expected profits follow
    // the content's values and hold no copies of them.
    double Bonus(int kind) const { return kinds->GetItem(kind)->TotalBonus().Value(); }
};

// Runs one whole cycle with four seated visitors and room for three, so one must be left over at
// the end of each check. The kinds are mixed to show both the order of the call and the way the
// profit is summed.
TEST_F(RouteTest, AFullCycleCallsBringsTheBusBoardsDepartsAndReportsTheProfit) {
    Start(10, 30);
    Seat(*generalRoom, "1");
    Seat(*generalRoom, "6");
    Visitor* own1 = Seat(*ownRoom, "1");
    Visitor* own2 = Seat(*ownRoom, "1");

    // 10:00 has passed, so the first departure is 12:00; the steps come 70, 45 and 20 minutes before it.
    const Route::TimePoints& points = route->CurrentTimePoints();
    EXPECT_EQ(HourMinute(points.VisitorsCalled), std::make_pair(10, 50));
    EXPECT_EQ(HourMinute(points.BusCalled), std::make_pair(11, 15));
    EXPECT_EQ(HourMinute(points.VisitorsBoarding), std::make_pair(11, 40));
    EXPECT_EQ(HourMinute(points.Departure), std::make_pair(12, 0));
    EXPECT_EQ(route->CurrentAction(), Action::Wait);

    // One minute before the step, to show that the call does not come early; the bus call is
    // checked the same way at 11:14.
    StepTo(10, 49);
    EXPECT_EQ(route->CurrentAction(), Action::Wait);
    EXPECT_EQ(boarding->VisitorCount(), 0);

    // The general room is emptied first; the own room gives the rest, up to the capacity of 3.
    StepTo(10, 50);
    EXPECT_EQ(route->CurrentAction(), Action::VisitorsCalled);
    EXPECT_EQ(state->VisitorCount(), 3);
    EXPECT_TRUE(generalRoom->seated.empty());
    ASSERT_EQ(ownRoom->seated.size(), 1u);
    EXPECT_EQ(ownRoom->seated.front(), own2);
    // The ids are visitor kinds in the order they were called: 1 and 6 from the general room, then
    // 1 from the platform's own room.
    EXPECT_EQ(boarding->VisitorIds(), (std::vector<int>{1, 6, 1}));
    (void)own1;

    StepTo(11, 14);
    EXPECT_EQ(PooledBusesOut(), 0) << "no bus before its call";
    StepTo(11, 15);
    EXPECT_EQ(route->CurrentAction(), Action::BusCalled);
    // Fatal, because the lines after it use the bus.
    ASSERT_NE(bus->CurrentBus(), nullptr);
    EXPECT_EQ(bus->CurrentBus()->Id(), 1);
    EXPECT_TRUE(bus->IsArriving());
    // At most 600 frames, an hour of world time; the bus is to arrive well before that.
    ASSERT_GE(StepUntil([&] { return !bus->IsArriving(); }, 600), 0);
    EXPECT_TRUE(Near(bus->CurrentBus()->transform().Position(), waitPoint->Position()));

    // Boarding: everyone on the platform walks to the door and leaves the world there.
    StepTo(11, 40);
    EXPECT_EQ(route->CurrentAction(), Action::VisitorsBoarding);
    // Four visitors were spawned and three board, so the count over both kinds falls to 1, which
    // is own2 in its room. Pool() holds the visitors and is not the bus pool.
    ASSERT_GE(StepUntil([&] { return Pool().SpawnedCount("1") + Pool().SpawnedCount("6") == 1; }, 2000), 0)
        << "the three passengers go back to the pool, the one still seated stays";

    StepTo(12, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 3);
    // The ticket price is multiplied by the sum of the passengers' bonuses: two of kind 1 and one
    // of kind 6.
    EXPECT_DOUBLE_EQ(sent[0].second, 10.0 * (2 * Bonus(1) + Bonus(6)));
    EXPECT_GT(Bonus(6), Bonus(1)) << "the kinds' bonuses differ, so the sum shows which kinds were counted";
    EXPECT_EQ(state->VisitorCount(), 0);
    EXPECT_TRUE(boarding->VisitorIds().empty());
    // At the departure the bus stops being the current one and counts as leaving, while it is
    // still out of the pool; it returns there at the end of the departure way.
    EXPECT_EQ(bus->CurrentBus(), nullptr);
    EXPECT_EQ(bus->LeavingCount(), 1);
    ASSERT_GE(StepUntil([&] { return PooledBusesOut() == 0; }, 600), 0) << "the bus goes back to its pool";

    EXPECT_EQ(route->CurrentAction(), Action::Wait);
    EXPECT_EQ(HourMinute(route->CurrentTimePoints().Departure), std::make_pair(14, 0));
}

// A departure has to lie after the start to count: at 10:00 sharp the next one is 12:00, with the
// full wait before it.
TEST_F(RouteTest, AStartExactlyAtADepartureTimeSkipsThatDeparture) {
    Start(10, 0);
    EXPECT_EQ(HourMinute(route->CurrentTimePoints().Departure), std::make_pair(12, 0));
    EXPECT_EQ(route->CurrentAction(), Action::Wait);
}

// A route saved at some world time resumes by the latest window that time has reached.
struct ResumeCase {
    // One row: the start time, the action expected at once, whether a bus stands at the bay, and
    // the passengers taken from the saved count of 2.
    int hour, minute;
    Action action;
    bool busAtBay;
    int passengers;  // restored for the departure
};

class RouteResumeTest : public RouteTest, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(RouteResumeTest, ResumesFromTheLatestWindowReached) {
    const ResumeCase c = GetParam();
    RouteSetup setup;
    setup.savedVisitorCount = 2;
    // The route is bound in the middle of a cycle that departs at 12:00, so what the checks below
    // see comes from Init and not from stepping through the earlier windows.
    Start(c.hour, c.minute, setup);
    EXPECT_EQ(route->CurrentAction(), c.action);
    // Before the call at 10:50 nobody can be on the platform, so the 10:30 row drops the saved
    // count and expects 0; the later rows restore both visitors.
    EXPECT_EQ(boarding->VisitorCount(), c.passengers);
    EXPECT_EQ(static_cast<int>(boarding->VisitorIds().size()), c.passengers);
    ASSERT_EQ(bus->CurrentBus() != nullptr, c.busAtBay);
    if (c.busAtBay) {
        // A restored bus is put at the wait point and not driven in: at 11:20, five minutes after
        // its call, it already stands there on the first look.
        EXPECT_TRUE(Near(bus->CurrentBus()->transform().Position(), waitPoint->Position()));
    }
    EXPECT_EQ(PooledBusesOut(), c.busAtBay ? 1 : 0) << "no bus is spawned early";

    // Nobody is seated, so what departs is what was restored, paid for by kind.
    StepTo(12, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, c.passengers);
    // The 10:30 row passes the call at 10:50 with empty rooms and departs with nobody, so its
    // profit is exactly zero.
    if (c.passengers > 0)
        EXPECT_GT(sent[0].second, 0.0);
    else
        EXPECT_EQ(sent[0].second, 0.0);
    // The bus may still be on its way out at 12:00, so one is allowed here, but no second one.
    EXPECT_LE(PooledBusesOut(), 1) << "one bus at a time";
}

// One row for each window, placed a few minutes inside it: the windows open at 10:50, 11:15 and
// 11:40, and 10:30 lies before them.
INSTANTIATE_TEST_SUITE_P(Windows, RouteResumeTest,
                         ::testing::Values(ResumeCase{10, 30, Action::Wait, false, 0},
                                           ResumeCase{10, 55, Action::VisitorsCalled, false, 2},
                                           ResumeCase{11, 20, Action::BusCalled, true, 2},
                                           ResumeCase{11, 45, Action::VisitorsBoarding, true, 2}));

TEST_F(RouteTest, AFullPlatformStopsTheCallAndSendsTheVisitorBack) {
    RouteSetup setup;
    // Capacity 5 is above both the four visitors and the two spots, so the spots are what ends the
    // call. Two visitors take them, the third is refused and put back, and the fourth is never
    // asked.
    setup.capacity = 5;
    setup.waitSpots = 2;
    Start(10, 40, setup);
    for (int i = 0; i < 4; ++i) Seat(*generalRoom, "1");
    StepTo(10, 50);
    EXPECT_EQ(state->VisitorCount(), 2) << "only as many passengers as the platform has spots";
    EXPECT_EQ(generalRoom->seated.size(), 2u) << "the refused visitor is back in its room with the one not called";
    StepTo(12, 0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 2);
    EXPECT_DOUBLE_EQ(sent[0].second, 2 * 10.0 * Bonus(1));
}

TEST_F(RouteTest, ACapacityOfZeroStillTakesOneAndEmptyRoomsDepartWithNothing) {
    RouteSetup setup;
    // The call takes a visitor before the capacity stops it, so even 0 lets one through and the
    // second stays seated.
    setup.capacity = 0;
    Start(10, 40, setup);
    Seat(*generalRoom, "1");
    Seat(*generalRoom, "1");
    StepTo(10, 50);
    EXPECT_EQ(state->VisitorCount(), 1);
    EXPECT_EQ(generalRoom->seated.size(), 1u);

    StepTo(12, 0);
    ASSERT_EQ(sent.size(), 1u);
    // The next cycle finds one visitor, then nobody at all, and still departs.
    generalRoom->seated.clear();
    // The room was emptied before the call at 12:50, so this cycle goes through its steps with no
    // passengers and still reports a departure.
    StepTo(14, 0);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1], std::make_pair(0, 0.0));
}

TEST_F(RouteTest, AClosedRouteSendsNothingAndStartsItsFirstCycleAfterTheCurrentDeparturePasses) {
    RouteSetup setup;
    setup.isOpen = false;
    Start(10, 30, setup);
    // Records what OpenChanged raises; the single entry at the end shows that opening is announced
    // once.
    std::vector<bool> opened;
    route->OpenChanged().Add([&](bool open) { opened.push_back(open); });
    Seat(*generalRoom, "1");
    EXPECT_EQ(route->CurrentAction(), Action::Null);
    // Time points move on while the route is closed: 12:00 passes without a departure and the next
    // one becomes 14:00.
    StepTo(12, 30);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(HourMinute(route->CurrentTimePoints().Departure), std::make_pair(14, 0));

    // Opened at 12:30, inside the cycle that departs at 14:00. That cycle is left out, and the
    // first one run is the next, with its call at 14:50, 70 minutes before 16:00.
    state->Open();
    EXPECT_EQ(opened, std::vector<bool>{true});
    StepTo(14, 0);
    EXPECT_EQ(route->CurrentAction(), Action::Null) << "the cycle under way when it opened is not run";
    StepTo(14, 1);
    EXPECT_EQ(route->CurrentAction(), Action::Wait);
    EXPECT_EQ(HourMinute(route->CurrentTimePoints().Departure), std::make_pair(16, 0));
    StepTo(14, 50);
    EXPECT_EQ(route->CurrentAction(), Action::VisitorsCalled);
    EXPECT_EQ(state->VisitorCount(), 1);
    EXPECT_TRUE(sent.empty());
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(RouteTest, ACycleThatIsNotPositiveIsRefused) {
    RouteSetup setup;
    setup.cycle = 0;
    // The exception has to come out of Start itself, where the state is made and the route is
    // bound, and not later while the clock runs.
    EXPECT_THROW(Start(10, 30, setup), std::invalid_argument);
}

}  // namespace
}  // namespace DepartureTests
