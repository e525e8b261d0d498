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
