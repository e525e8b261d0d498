// A frame of agents walking a station-sized mesh: our mover (one path query per leg, then straight-path walking)
// against the bare Detour crowd (dtCrowd::update) for the same agents and destinations.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>

#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavigationSystem.h"

namespace {

using Engine::Vector3;

// Compares the cost per agent of the engine's navigation step with that of Detour's own crowd, and
// also times a single path query and the building of the mesh. The Station fixture builds the mesh
// first and then draws its destinations from it. Both agent benchmarks take a start and then a
// target for each agent from that list, use the same time step and speed, and give an agent a new
// target once it arrives, so the load stays steady.
constexpr float kDt = 1.0f / 60.0f;
constexpr float kSpeed = 1.5f;
constexpr float kRadius = 0.3f;

// A 120 m x 60 m hall with two rows of ten 8 m x 8 m rooms, each with a 2 m doorway onto the middle concourse.
void BuildStation(Engine::NavigationSystem& nav) {
    std::vector<Engine::NavObstacleShape> walls;
    const float wall = 0.3f, height = 3, room = 8, door = 2;
    for (int row = 0; row < 2; ++row) {
        // Row 0 covers z from -24 to -16 and row 1 from 16 to 24, so the doorways at -16 and 16
        // face each other across the concourse.
        const float cz = row == 0 ? -20.0f : 20.0f;
        const float doorSide = row == 0 ? cz + room / 2 : cz - room / 2;  // facing the middle
        const float backSide = row == 0 ? cz - room / 2 : cz + room / 2;
        for (int i = 0; i < 10; ++i) {
            // Centres run from -54 to 54 in steps of 12, which leaves 4 m between neighbouring
            // rooms and 2 m at each end of the hall.
            const float cx = -54.0f + 12.0f * static_cast<float>(i);
            walls.push_back({{cx - room / 2, height / 2, cz}, {wall, height, room}, 0});
            walls.push_back({{cx + room / 2, height / 2, cz}, {wall, height, room}, 0});
            walls.push_back({{cx, height / 2, backSide}, {room, height, wall}, 0});
            // The door wall is two pieces of (8 - 2) / 2 = 3 m. For the room at -54 they cover -58
            // to -55 and -53 to -50, which leaves the doorway from -55 to -53.
            const float piece = (room - door) / 2;
            walls.push_back({{cx - door / 2 - piece / 2, height / 2, doorSide}, {piece, height, wall}, 0});
            walls.push_back({{cx + door / 2 + piece / 2, height / 2, doorSide}, {piece, height, wall}, 0});
        }
    }
    nav.Build({{{0, 0, 0}, {120, 60}, 0}}, walls);
}

// Destinations on the mesh: the same seed gives the same list for both movers.
std::vector<Vector3> Destinations(Engine::NavigationSystem& nav, std::size_t count) {
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> x(-59, 59), z(-29, 29);
    std::vector<Vector3> points;
    while (points.size() < count) {
        Vector3 onMesh;
        // A point that cannot be placed on the mesh is dropped and another is drawn, so the mesh
        // must be built before this runs or the loop may not end.
        if (nav.SamplePosition({x(random), 0, z(random)}, onMesh)) points.push_back(onMesh);
    }
    return points;
}

struct Station {
    Engine::Runtime runtime;
    // Declared after the runtime because members are initialised in order and this one needs it.
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(runtime);
    std::vector<Vector3> points;
    Station() {
        BuildStation(nav);
        points = Destinations(nav, 4096);
    }
    // The caller owns the cursor, so each benchmark starts at point 0; after the last of the 4096
    // points it wraps round to the first.
    Vector3 Next(std::size_t& cursor) { return points[cursor++ % points.size()]; }
};

void BM_NavigationStep(benchmark::State& state) {
    Station s;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Engine::NavMeshAgent*> agents;
    std::size_t cursor = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* o = s.runtime.CreateObject("Visitor");
        o->transform().SetPosition(s.Next(cursor));
        auto* agent = o->AddComponent<Engine::NavMeshAgent>();
        agent->SetSpeed(kSpeed);
        agent->SetDestination(s.Next(cursor));
        agents.push_back(agent);
    }
    auto frame = [&] {
        s.nav.Step(kDt);
        // A visitor that arrives asks for its next leg, as the game's do.
        for (Engine::NavMeshAgent* a : agents)
            if (!a->pathPending() && a->remainingDistance() <= 0) a->SetDestination(s.Next(cursor));
    };
    // One simulated second passes untimed, so that the burst of first requests weighs less on the
    // measured frames.
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Rate and invert together give time / (iterations * count * 1e-9), which reads as nanoseconds
    // per agent and frame: 1000 agents in a 50 microsecond frame give 50.
    state.counters["agent_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_NavigationStep)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_DetourCrowdUpdate(benchmark::State& state) {
    Station s;
    const auto count = static_cast<int>(state.range(0));
    dtCrowd* crowd = dtAllocCrowd();
    // The crowd uses the fixture's mesh without owning it, so it has to be freed before the
    // fixture is destroyed.
    crowd->init(count, kRadius, s.nav.DetourNavMesh());
    dtCrowdAgentParams params{};
    params.radius = kRadius;
    params.height = 2;
    params.maxAcceleration = 100;  // reach full speed at once, as our mover does
    params.maxSpeed = kSpeed;
    params.collisionQueryRange = kRadius * 12;
    params.pathOptimizationRange = kRadius * 30;
    // Path following only: avoidance and separation off, as for the figure it is compared with.
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    params.obstacleAvoidanceType = 0;
    params.separationWeight = 0;
    const float* ext = crowd->getQueryExtents();
    const dtQueryFilter* filter = crowd->getFilter(0);
    std::size_t cursor = 0;
    std::vector<Vector3> targets(static_cast<std::size_t>(count));
    // The crowd takes a target as a polygon and a point on it, so the destination is first snapped
    // to the mesh. The snapped point is kept for the arrival test, as that is where the agent is
    // heading.
    auto request = [&](int i) {
        const Vector3 p = s.Next(cursor);
        const float pos[3] = {p.x, p.y, p.z};
        dtPolyRef ref = 0;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(pos, ext, filter, &ref, nearest);
        crowd->requestMoveTarget(i, ref, nearest);
        targets[static_cast<std::size_t>(i)] = {nearest[0], nearest[1], nearest[2]};
    };
    for (int i = 0; i < count; ++i) {
        const Vector3 p = s.Next(cursor);
        const float pos[3] = {p.x, p.y, p.z};
        crowd->addAgent(pos, &params);
        // Agents fill a fresh crowd's slots in order, so the agent just added has index i.
        request(i);
    }
    auto frame = [&] {
        crowd->update(kDt, nullptr);
        for (int i = 0; i < count; ++i) {
            const dtCrowdAgent* a = crowd->getAgent(i);
            const Vector3& t = targets[static_cast<std::size_t>(i)];
            const float dx = a->npos[0] - t.x, dz = a->npos[2] - t.z;
            // Compares squared distances on the ground plane, so arrival means within 0.1 m:
            // offsets of 0.06 and 0.07 give 0.0085 and count as arrived.
            if (dx * dx + dz * dz < 0.01f) request(i);
        }
    };
    for (int i = 0; i < 60; ++i) frame();
    for (auto _ : state) frame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["agent_ns"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(count) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    dtFreeCrowd(crowd);
}
BENCHMARK(BM_DetourCrowdUpdate)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// One leg's path query: nearest polygons, findPath and findStraightPath.
void BM_PathQuery(benchmark::State& state) {
    Station s;
    std::size_t cursor = 0;
    Engine::NavMeshPath path;
    for (auto _ : state) {
        // Each query takes the next two points. As 4096 is even, the same 2048 pairs come round
        // again.
        const Vector3 a = s.Next(cursor), b = s.Next(cursor);
        benchmark::DoNotOptimize(s.nav.CalculatePath(a, b, path));
    }
}
BENCHMARK(BM_PathQuery)->Unit(benchmark::kMicrosecond);

void BM_BuildStationMesh(benchmark::State& state) {
    Engine::Runtime runtime;
    Engine::NavigationSystem& nav = Engine::NavigationSystem::AddTo(runtime);
    // Uses a bare runtime, since the Station fixture would already build a mesh. The time includes
    // putting together the list of 100 wall pieces.
    for (auto _ : state) BuildStation(nav);
}
BENCHMARK(BM_BuildStationMesh)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
