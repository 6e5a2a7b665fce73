// The end-of-frame settings flush: a frame that changed N values writes them
// in one SQLite transaction (WAL, synchronous=NORMAL); a frame that changed
// nothing must cost next to nothing. Items are values written.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/sim/TempDataDir.h"
#include "engine/platform/Settings.h"
#include "engine/scene/Log.h"

namespace {

void BM_SettingsFlush(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    sim::TempDataDir dir("");
    engine::SettingsStore store;
    if (dir.path().empty() || !store.Open(dir.path())) {
        state.SkipWithError("no settings database");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < changed; ++i) keys.push_back("BenchKey" + std::to_string(i));

    int value = 0;
    for (auto _ : state) {
        ++value;
        for (const std::string& key : keys) store.SetInt(key, value);
        if (!store.Flush()) {
            state.SkipWithError("flush failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(BM_SettingsFlush)->Arg(1)->Arg(16)->Arg(256)->Unit(benchmark::kMicrosecond);

void BM_SettingsFlushUnchanged(benchmark::State& state) {
    engine::Log::SetEcho(false);
    sim::TempDataDir dir("");
    engine::SettingsStore store;
    if (dir.path().empty() || !store.Open(dir.path())) {
        state.SkipWithError("no settings database");
        return;
    }
    store.SetInt("BenchKey", 1);
    store.Flush();
    for (auto _ : state) benchmark::DoNotOptimize(store.Flush());
}
BENCHMARK(BM_SettingsFlushUnchanged);

}  // namespace
