// The hourly accruals: the subsidy's threshold and no carry-over, every hour of a long step paid, the tickets'
// carry-over, a departure reported later in the paying frame, and the unpaid tickets paid on pause, quit and end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Game/Acruals/IAutoCollector.h"
#include "Game/Acruals/SubsidyAccrual.h"
#include "Game/Acruals/TicketsAccrual.h"
#include "Game/Core/World/WorldState.h"
#include "Game/GameWorld/Departure/DeptPoint.h"
#include "Game/GameWorld/Departure/DeptPoints.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/GameObject.h"
#include "support/SimulatedRun.h"

namespace {

using Game::Acruals::SubsidyAccrual;
using Game::Acruals::TicketsAccrual;
using Game::Core::World::WorldState;
using Game::Core::World::WorldTime;

// Hands out the amounts given, one per collection, then nothing; counts its calls.
class FakeCollector : public Game::Acruals::IAutoCollector {
public:
    explicit FakeCollector(std::vector<double> amounts) : _amounts(std::move(amounts)) {}
    double TryCollect() override {
        ++calls;
        if (_next >= _amounts.size()) return 0.0;
        return _amounts[_next++];
    }
    int calls = 0;

private:
    std::vector<double> _amounts;
    std::size_t _next = 0;
};

class AccrualsTest : public TestSupport::SimulatedRunTest {
protected:
    AccrualsTest() : SimulatedRunTest({.delta = 0.25}) {
        ticker = runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        Game::Core::World::Data::WorldStateData record;
        record.WorldTime = {WorldTime::ToStateValue(Engine::CivilTime{2024, 3, 1, 10, 59, 30, 0})};
        world = std::make_unique<WorldState>(record);
        world->WorldTime().Start();
    }

    double Money() const { return world->Currency().Money().Value(); }
    double Subsidy() const { return world->Business().Rooms().SubsidyProfitPerHour().Value(); }

    SubsidyAccrual* MakeSubsidy(FakeCollector* machines, FakeCollector* bins) {
        auto* s = runtime.CreateObject("Subsidy")->AddComponent<SubsidyAccrual>();
        s->SetAutoCollectVendingMachines(machines);
        s->SetAutoCollectRubbishBins(bins);
        s->Init(*world);
        s->Accrued().Add([this](double amount) { accrued.push_back(amount); });
        return s;
    }

    TicketsAccrual* MakeTickets() {
        Engine::GameObject* points = runtime.CreateObject("DeptPoints");
        point = runtime.CreateObject("PlatformA", points)->AddComponent<Game::GameWorld::Departure::DeptPoint>();
        auto* all = points->AddComponent<Game::GameWorld::Departure::DeptPoints>();
        all->SetPoints({point});
        auto* t = runtime.CreateObject("Tickets")->AddComponent<TicketsAccrual>();
        t->SetDeptPoints(all);
        t->Init(*world);
        t->Accrued().Add([this](double amount) { accrued.push_back(amount); });
        return t;
    }

    // Frames until the world clock has shown the start of the given hour (and that frame has ended).
    void StepPastHour(int hour) {
        while (!(world->WorldTime().Hour() == hour)) Frames(1);
        Frames(1);
    }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    std::unique_ptr<WorldState> world;
    Game::GameWorld::Departure::DeptPoint* point = nullptr;
    std::vector<double> accrued;
};

TEST_F(AccrualsTest, SubsidyPaysOneAndMoreAndForgetsLess) {
    FakeCollector machines({0.25, 0.5});
    FakeCollector bins({0.75, 0.49});
    MakeSubsidy(&machines, &bins);
    const double before = Money();
    StepPastHour(11);
    // A new game has no room paid by period open: the collectors make the sum.
    ASSERT_EQ(Subsidy(), 0.0);
    EXPECT_EQ(accrued, std::vector<double>{1.0}) << "exactly 1 is paid";
    EXPECT_DOUBLE_EQ(Money(), before + 1.0);

    StepPastHour(12);
    EXPECT_EQ(accrued.size(), 1u) << "0.99 is not paid";
    EXPECT_EQ(machines.calls, 2);
    EXPECT_EQ(bins.calls, 2);
    StepPastHour(13);
    EXPECT_EQ(accrued.size(), 1u) << "and not carried over";
    EXPECT_DOUBLE_EQ(Money(), before + 1.0);
}

TEST_F(AccrualsTest, ALongStepPaysEveryHourItPasses) {
    FakeCollector machines({1.5, 1.5, 1.5, 1.5, 1.5});
    MakeSubsidy(&machines, nullptr);
    const double before = Money();
    // The heartbeat held for 200 real seconds, then one frame: more than three world hours at once.
    ticker->SetActive(false);
    Run(200.0);
    ticker->SetActive(true);
    Frames(1);
    EXPECT_EQ(world->WorldTime().Hour(), 14);
    EXPECT_EQ(accrued, (std::vector<double>{1.5, 1.5, 1.5, 1.5})) << "11:00 to 14:00, none skipped";
    EXPECT_EQ(machines.calls, 4);
    EXPECT_DOUBLE_EQ(Money(), before + 6.0);
}

TEST_F(AccrualsTest, TicketsBelowOneWaitForALaterHour) {
    MakeTickets();
    const double before = Money();
    point->Sent.Raise(4, 0.4);
    StepPastHour(11);
    EXPECT_TRUE(accrued.empty());
    point->Sent.Raise(6, 0.7);
    StepPastHour(12);
    ASSERT_EQ(accrued.size(), 1u);
    EXPECT_DOUBLE_EQ(accrued[0], 1.1);
    EXPECT_DOUBLE_EQ(Money(), before + 1.1);
}

TEST_F(AccrualsTest, ADepartureLaterInThePayingFrameIsIncluded) {
    TicketsAccrual* tickets = MakeTickets();
    point->Sent.Raise(10, 1.0);
    // Heard after the accrual: a route departing on the hour reports in the same frame, after the payment began.
    world->WorldTime().HourChanged.Add([this](int) { point->Sent.Raise(5, 0.5); });
    const double before = Money();
    StepPastHour(11);
    ASSERT_EQ(accrued.size(), 1u);
    EXPECT_DOUBLE_EQ(accrued[0], 1.5);
    EXPECT_DOUBLE_EQ(Money(), before + 1.5);
    EXPECT_EQ(tickets->TotalProfit(), 0.0);
    EXPECT_DOUBLE_EQ(tickets->TotalPaid(), 1.5);
}

TEST_F(AccrualsTest, UnpaidTicketsGoIntoMoneyOnPauseQuitAndEndWithoutAnAccrual) {
    TicketsAccrual* tickets = MakeTickets();
    const double before = Money();
    point->Sent.Raise(1, 0.3);
    runtime.SetPaused(true);
    EXPECT_DOUBLE_EQ(Money(), before + 0.3) << "in the state before the pause save gathers it";
    runtime.SetPaused(false);

    point->Sent.Raise(1, 0.25);
    Engine::Destroy(&tickets->gameObject());
    Frames(1);
    EXPECT_DOUBLE_EQ(Money(), before + 0.55);

    TicketsAccrual* next = MakeTickets();
    point->Sent.Raise(1, 0.2);
    runtime.Quit();
    EXPECT_DOUBLE_EQ(Money(), before + 0.75) << "in the state before the quit save gathers it";
    EXPECT_EQ(next->TotalProfit(), 0.0);
    EXPECT_TRUE(accrued.empty());
}

}  // namespace
