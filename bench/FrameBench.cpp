// Frame cost per updated component against a plain virtual-call loop, and the cost of raising an event.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Core/Event.h"
#include "engine/Core/Runtime.h"

namespace {

struct Counter : Engine::Component {
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameWithComponents(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) runtime.CreateObject("c")->AddComponent<Counter>();
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_FrameWithComponents)->Arg(1000)->Arg(10000)->Arg(100000);

// The same components called directly from a vector: the floor the frame loop is measured against.
void BM_PlainVirtualLoop(benchmark::State& state) {
    Engine::Runtime runtime;
    std::vector<Engine::Component*> items;
    for (int i = 0; i < state.range(0); ++i) items.push_back(runtime.CreateObject("c")->AddComponent<Counter>());
    for (auto _ : state) {
        for (Engine::Component* item : items) item->Update();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainVirtualLoop)->Arg(1000)->Arg(10000)->Arg(100000);

// A visitor-like object: five components, of which three take part in the frame.
struct Mover : Engine::Component {
    float x = 0;
    void Update() override { x += 0.5f; }
};
struct Animator : Engine::Component {
    int frame = 0;
    void Update() override { frame = (frame + 1) & 15; }
};
struct Follower : Engine::Component {
    float seen = 0;
    void LateUpdate() override { seen += 1.0f; }
};
struct Collider : Engine::Component {
    float radius = 0.5f;
};
struct Marker : Engine::Component {};
struct Watcher : Engine::Component {};

void Populate(Engine::Runtime& runtime, int objects) {
    for (int i = 0; i < objects; ++i) {
        Engine::GameObject* o = runtime.CreateObject("visitor");
        o->AddComponent<Mover>();
        o->AddComponent<Animator>();
        o->AddComponent<Follower>();
        o->AddComponent<Collider>();
        o->AddComponent<Marker>();
    }
}

void BM_FrameWithFiveComponentObjects(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto objects = static_cast<int>(state.range(0));
    Populate(runtime, objects);
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) runtime.Step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * objects * 5);
}
BENCHMARK(BM_FrameWithFiveComponentObjects)->Arg(1000);

// The floor for the frame above: the same objects' Update (mover, animator) and LateUpdate (follower) called
// from vectors.
void BM_PlainVirtualLoopFiveComponentObjects(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto objects = static_cast<int>(state.range(0));
    Populate(runtime, objects);
    std::vector<Engine::Component*> updated, late;
    for (Engine::GameObject* o : runtime.ActiveScene().Objects()) {
        updated.push_back(o->GetComponent<Mover>());
        updated.push_back(o->GetComponent<Animator>());
        late.push_back(o->GetComponent<Follower>());
    }
    for (auto _ : state) {
        for (Engine::Component* item : updated) item->Update();
        for (Engine::Component* item : late) item->LateUpdate();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * objects * 5);
}
BENCHMARK(BM_PlainVirtualLoopFiveComponentObjects)->Arg(1000);

// A singleton-style lookup of a type that sits at the end of the scene, as a cached instance that went empty does.
void BM_FindFirstObjectOfType(benchmark::State& state) {
    Engine::Runtime runtime;
    Populate(runtime, static_cast<int>(state.range(0)));
    runtime.CreateObject("watcher")->AddComponent<Watcher>();
    runtime.Step(1.0f / 60.0f);
    for (auto _ : state) benchmark::DoNotOptimize(runtime.FindFirstObjectOfType<Watcher>());
}
BENCHMARK(BM_FindFirstObjectOfType)->Arg(1000);

struct Receiver {
    int sum = 0;
    void On(int v) { sum += v; }
};

void BM_EventRaise(benchmark::State& state) {
    Engine::Event<int> event;
    std::vector<Receiver> receivers(static_cast<std::size_t>(state.range(0)));
    for (auto& r : receivers) event.Add(&r, &Receiver::On);
    for (auto _ : state) event.Raise(1);
    benchmark::DoNotOptimize(receivers.front().sum);
}
BENCHMARK(BM_EventRaise)->Arg(1)->Arg(10);

// What a component pays to follow an event through a handle and let go of it again.
void BM_ScopedConnection(benchmark::State& state) {
    Engine::Event<int> event;
    Receiver receiver;
    Engine::ScopedConnection<int> connection;
    for (auto _ : state) {
        connection = event.Connect(&receiver, &Receiver::On);
        connection.Reset();
    }
    benchmark::DoNotOptimize(event.Count());
}
BENCHMARK(BM_ScopedConnection);

}  // namespace

BENCHMARK_MAIN();
