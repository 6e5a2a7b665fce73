// Cost of advancing live tweens: 10,000 endless tweens on transforms and
// plain values, stepped one frame at a time through the runtime's frame loop.
// Reported per frame and, as "per_tween", per tween per frame.

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/motion/Tweens.h"
#include "engine/scene/Log.h"
#include "engine/scene/Runtime.h"

namespace {

void BM_Tweens(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Log::SetEcho(false);
    engine::Runtime runtime;
    std::vector<float> values(static_cast<std::size_t>(count), 0.0f);

    // A mix like a busy board: moves, eased scales, punches and plain values.
    for (int i = 0; i < count; ++i) {
        engine::Transform* t = runtime.CreateGameObject("Tweened")->transform();
        float* v = &values[static_cast<std::size_t>(i)];
        engine::Tween tween;
        switch (i % 4) {
            case 0: tween = engine::Tweens::Move(t, {static_cast<float>(i), 1.0f, 0.0f}, 2.0f); break;
            case 1: tween = engine::Tweens::Scale(t, 2.0f, 1.5f).SetEase(engine::Ease::OutBack); break;
            case 2: tween = engine::Tweens::PunchScale(t, {0.2f, 0.2f, 0.0f}, 0.5f, 6, 0.5f); break;
            default:
                tween = engine::Tweens::To(
                    t, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 1.0f);
                break;
        }
        tween.SetLoops(-1, engine::LoopType::Yoyo);
    }
    runtime.Step(1.0 / 60.0);  // every tween takes its start values here

    for (auto _ : state) runtime.Step(1.0 / 60.0);

    if (engine::Tweens::ActiveCount() != count) state.SkipWithError("tweens ended during the run");
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_Tweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
