// The heartbeat scan of a circle gathering place: every visitor on its way is measured against the distance once
// a heartbeat (not once a frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "Game/Interaction/Gathering/CircleGatheringPlace.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/System/Random.h"

namespace {

using Game::Interaction::Gathering::CircleGatheringPlace;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;

// Measures one heartbeat of a gathering place by calling the ticker directly, with no frames run
// in between. Hall sets up the floor, the ticker, the place with its target and then the visitors,
// and steps one frame before the benchmark hands the visitors to the place. Since the runtime is
// not stepped again, the visitors' distances stay the same from one timed tick to the next.
struct Hall {
    Engine::Runtime runtime;
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(runtime);
    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    CircleGatheringPlace* place = nullptr;
    std::vector<Visitor*> visitors;

    explicit Hall(int count) {
        Engine::Random::Seed(11);
        nav.Build({{{0, 0, 0}, {120, 120}, 0}}, {});
        ticker = runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        Engine::GameObject* target = runtime.CreateObject("Door");
        target->transform().SetPosition({50, 0, 50});
        Engine::GameObject* o = runtime.CreateObject("Entrance");
        // The object stays inactive until its target point is set, so the place is not activated
        // without one. The visitors below get their movement and position the same way.
        o->SetActive(false);
        place = o->AddComponent<CircleGatheringPlace>();
        place->SetTargetPoint(&target->transform());
        o->SetActive(true);
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* v = runtime.CreateObject("Visitor");
            v->SetActive(false);
            v->AddComponent<Engine::NavMeshAgent>()->SetSpeed(2.5f);
            auto* visitor = v->AddComponent<Visitor>();
            visitor->SetMovement(v->AddComponent<VisitorMovement>());
            // Rows of 50, one unit apart: visitor 0 stands at (-50, -50) and visitor 999 at (-1,
            // -31), still about 96 units from the door at (50, 50).
            v->transform().SetPosition({-50.0f + static_cast<float>(i % 50), 0, -50.0f + static_cast<float>(i / 50)});
            v->SetActive(true);
            visitors.push_back(visitor);
        }
        runtime.Step(1.0f / 60.0f);
    }
};

// Every visitor far from the target: each heartbeat measures them all and releases none.
void BM_CircleHeartbeatScan(benchmark::State& state) {
    Hall hall(static_cast<int>(state.range(0)));
    for (Visitor* v : hall.visitors) hall.place->TryAddVisitor(v);
    for (auto _ : state) hall.ticker->OnTick();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Reported beside the time because a released visitor would make later ticks cheaper; the
    // figure shows how many the place still held at the end.
    state.counters["onTheirWay"] = hall.place->VisitorCount();
}
BENCHMARK(BM_CircleHeartbeatScan)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
