// Cost of a save: enciphering and writing a 200 KB record, and reading and deciphering it back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Saving/LocalSaveLoad.h"
#include "engine/Resources/Json.h"

namespace {

// Both benchmarks pass the same generated record through LocalSaveLoad, one timing Save and the
// other LoadWithStatus. Each makes its own scratch folder and record before its timed loop, so
// neither needs the other to have run first. The record's JSON text sets both how large it grows
// and the bytes reported as processed.
struct BenchItem {
    int Id = 0;
    int Level = 0;
    double Profit = 0;
    bool IsPurchased = false;
};
ENGINE_JSON_RECORD(BenchItem, Id, Level, Profit, IsPurchased)

struct BenchRecord {
    std::int64_t DateSaved = 0;
    std::string Guid;
    std::vector<BenchItem> Items;
};
ENGINE_JSON_RECORD(BenchRecord, DateSaved, Guid, Items)

// About 200 KB of JSON, shaped like a save: many small nested records.
BenchRecord MakeRecord() {
    BenchRecord record;
    record.DateSaved = 133600000001234567LL;
    record.Guid = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // The whole record is serialised again before each batch of 100, so the size is checked only
    // between batches and the result can pass 200 KB by up to one batch.
    while (Engine::ToJsonText(record).size() < 200 * 1024) {
        for (int j = 0; j < 100; ++j) {
            const int i = static_cast<int>(record.Items.size());
            // Ids run on across batches because i is the current item count: item 51 gets Level 1,
            // Profit about 5.1 and IsPurchased true.
            record.Items.push_back({i, i % 50, 0.1 * i, i % 3 == 0});
        }
    }
    return record;
}

std::string ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "station-bench-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    // mkdtemp needs a writable, null-terminated template, since it replaces the X characters in
    // place.
    buffer.push_back('\0');
    const char* made = ::mkdtemp(buffer.data());
    return made ? made : ".";
}

void EncipherAndWrite(benchmark::State& state) {
    const std::string folder = ScratchFolder();
    Kelbo::Saving::LocalSaveLoad<BenchRecord> file("saved.data.kelbo", Kelbo::Saving::FileSaveLoad(folder));
    const BenchRecord record = MakeRecord();
    for (auto _ : state) benchmark::DoNotOptimize(file.Save(record));
    // Counts plain JSON bytes, not the size of the file written; serialising here, after the loop,
    // stays out of the timing.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Engine::ToJsonText(record).size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(EncipherAndWrite)->Unit(benchmark::kMillisecond);

void ReadAndDecipher(benchmark::State& state) {
    const std::string folder = ScratchFolder();
    Kelbo::Saving::LocalSaveLoad<BenchRecord> file("saved.data.kelbo", Kelbo::Saving::FileSaveLoad(folder));
    const BenchRecord record = MakeRecord();
    // One untimed save supplies the file that every iteration reads.
    if (!file.Save(record)) state.SkipWithError("could not write the save file");
    for (auto _ : state) {
        auto loaded = file.LoadWithStatus();
        if (loaded.Status != Kelbo::Saving::LoadStatus::Loaded) state.SkipWithError("the save file did not load");
        benchmark::DoNotOptimize(loaded.Data.Items.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Engine::ToJsonText(record).size()));
    std::filesystem::remove_all(folder);
}
BENCHMARK(ReadAndDecipher)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
