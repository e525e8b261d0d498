// A frame of visitors walking the street's ways: each walks a ring of kept paths, so after the first lap a frame
// costs the arrival routines, the way records and the agents' straight-path walking, with no path search.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Ways/CachedAdvancedWay.h"
#include "engine/Core/Runtime.h"
#include "engine/Core/Transform.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/System/Random.h"

namespace {

using Engine::Vector3;
using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorMovement;

constexpr float kDt = 1.0f / 60.0f;

struct Street {
    Engine::Runtime runtime;
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(runtime);
    Game::Ways::CachedAdvancedWay* ring = nullptr;
    long arrivals = 0;

    Street() {
        Engine::Random::Seed(7);
        nav.Build({{{0, 0, 0}, {120, 60}, 0}}, {});
        // Twelve points round an ellipse; the way's next way is itself, joined at its first point.
        std::vector<Engine::Transform*> points;
        for (int i = 0; i < 12; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / 12.0f;
            Engine::GameObject* p = runtime.CreateObject("P" + std::to_string(i));
            p->transform().SetPosition({50 * std::cos(a), 0, 25 * std::sin(a)});
            points.push_back(&p->transform());
        }
        Engine::GameObject* o = runtime.CreateObject("Ring");
        o->SetActive(false);
        ring = o->AddComponent<Game::Ways::CachedAdvancedWay>();
        ring->SetPoints(points);
        ring->SetNextWayData({ring, points[0]});
        o->SetActive(true);
        runtime.Step(kDt);
    }

    void AddVisitors(int count) {
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* o = runtime.CreateObject("Visitor");
            o->SetActive(false);
            auto* agent = o->AddComponent<Engine::NavMeshAgent>();
            agent->SetSpeed(2.5f);
            auto* visitor = o->AddComponent<Visitor>();
            visitor->SetMovement(o->AddComponent<VisitorMovement>());
            visitor->Movement()->Stopped.Add([this](Visitor*) { ++arrivals; });
            o->transform().SetPosition(ring->GetPoint(i % 12)->Position());
            o->SetActive(true);
            ring->AddVisitor(visitor, ring->GetPoint((i + 1) % 12));
        }
    }
};

void BM_VisitorsWalkingKeptWays(benchmark::State& state) {
    Street street;
    street.AddVisitors(static_cast<int>(state.range(0)));
    // Past the first legs, whose destinations are searched for.
    for (int i = 0; i < 60 * 30; ++i) street.runtime.Step(kDt);
    const long before = street.arrivals;
    for (auto _ : state) street.runtime.Step(kDt);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Shows that the visitors are walking: arrivals at points per frame.
    state.counters["arrivals/frame"] =
        static_cast<double>(street.arrivals - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_VisitorsWalkingKeptWays)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
