#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace engine;

namespace {

class Ticker : public Component {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
    Routine EveryFrame() {
        while (true) {
            co_await NextFrame{};
            ++ticks;
        }
    }
};

// One frame of a world holding `n` components, each with one routine that waits a frame at a time.
void BM_FrameLoop(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world(WorldConfig{.dataDirectory = std::filesystem::temp_directory_path() / "deadlanes-bench"});
    for (int i = 0; i < n; ++i) {
        auto& ticker = world.CreateObject("ticker").AddComponent<Ticker>();
        ticker.StartCoroutine(ticker.EveryFrame());
    }
    world.Step(1.f / 60.f);
    for (auto _ : state) world.Step(1.f / 60.f);
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
