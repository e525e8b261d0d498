// Cost of building the whole game state from the station's content (a new game), and of gathering it for a save.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Game/Core/Data/GameInfoStateData.h"
#include "Game/Core/GameInfo.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/System/Log.h"

namespace {

using Game::Core::GameInfo;
using Game::Core::Data::GameInfoStateData;

// What the preload scene holds while the state is built.
struct Run {
    Run() {
        Kelbo::Settings::GameSettings::ResetForTests();
        runtime.CreateObject("GameSettings")->AddComponent<Kelbo::Settings::GameSettings>();
        runtime.CreateObject("TimerTicker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        gameInfo = runtime.CreateObject("GameInfo")->AddComponent<GameInfo>();
    }
    Engine::Runtime runtime;
    GameInfo* gameInfo = nullptr;
};

// GameInfo.Init with an all-zero record: every asset read and checked, every state object built.
void BM_GameInfoInit(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    const GameInfoStateData record;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<Run>();
        state.ResumeTiming();
        run->gameInfo->Init(record);
        benchmark::DoNotOptimize(run->gameInfo->World());
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameInfoInit)->Unit(benchmark::kMillisecond);

// What every autosave starts with: the whole record gathered and turned into its JSON text.
void BM_GatherSave(benchmark::State& state) {
    Engine::Log::SetConsoleLevel(Engine::LogLevel::Error);
    Run run;
    run.gameInfo->Init(GameInfoStateData{});
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = Engine::ToJsonText(run.gameInfo->GetStateData());
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_GatherSave)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
