// World-space reads of moving scene objects: the per-frame cost of visitors that walk and are ray cast and sorted.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Core/Runtime.h"

namespace {

constexpr int kDepth = 4;

// count chains of kDepth objects, each level offset, turned and scaled a little; returns the deepest of each.
std::vector<Engine::Transform*> BuildChains(Engine::Runtime& runtime, int count) {
    std::vector<Engine::Transform*> leaves;
    for (int i = 0; i < count; ++i) {
        Engine::GameObject* parent = nullptr;
        for (int level = 0; level < kDepth; ++level) {
            Engine::GameObject* o = runtime.CreateObject("part", parent);
            Engine::Transform& t = o->transform();
            t.SetLocalPosition({static_cast<float>(i % 37), 0.5f * static_cast<float>(level), 1.0f});
            t.SetLocalEulerAngles({0, 15.0f * static_cast<float>(level), 0});
            t.SetLocalScale({1.1f, 1.1f, 1.1f});
            parent = o;
        }
        leaves.push_back(&parent->transform());
    }
    return leaves;
}

// Each object moves once, then its world position is read a few times (a ray cast, the depth sort, the
// renderer), as a frame does.
void BM_MovingObjectsWorldPositionReads(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    const int reads = static_cast<int>(state.range(1));
    std::vector<Engine::Transform*> leaves = BuildChains(runtime, count);
    float step = 0;
    for (auto _ : state) {
        step += 0.01f;
        float sum = 0;
        for (Engine::Transform* t : leaves) {
            Engine::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x, p.y, p.z + step});
            for (int r = 0; r < reads; ++r) sum += t->Position().x;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count * reads);
}
BENCHMARK(BM_MovingObjectsWorldPositionReads)->Args({1000, 1})->Args({1000, 4});

// Whole chains move (the roots walk, the parts follow): every level below the moved one changes.
void BM_MovingRootsLeafReads(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Engine::Transform*> leaves = BuildChains(runtime, count);
    std::vector<Engine::Transform*> roots;
    for (Engine::Transform* t : leaves) {
        Engine::Transform* root = t;
        while (root->Parent()) root = root->Parent();
        roots.push_back(root);
    }
    float step = 0;
    for (auto _ : state) {
        step += 0.01f;
        float sum = 0;
        for (std::size_t i = 0; i < leaves.size(); ++i) {
            Engine::Vector3 p = roots[i]->LocalPosition();
            roots[i]->SetLocalPosition({p.x + step, p.y, p.z});
            for (int r = 0; r < 4; ++r) sum += leaves[i]->Position().z;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count * 4);
}
BENCHMARK(BM_MovingRootsLeafReads)->Arg(1000);

// Reads of objects that do not move.
void BM_StillObjectsWorldPositionReads(benchmark::State& state) {
    Engine::Runtime runtime;
    const auto count = static_cast<int>(state.range(0));
    std::vector<Engine::Transform*> leaves = BuildChains(runtime, count);
    for (auto _ : state) {
        float sum = 0;
        for (Engine::Transform* t : leaves) sum += t->Position().y;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_StillObjectsWorldPositionReads)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
