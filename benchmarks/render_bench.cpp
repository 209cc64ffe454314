// Frame cost of the demonstration scene: 500 lit objects and about 2,000 particles at 1280x720, at a few
// multisampling and render scale choices.
// The windowed case needs a display: xvfb-run -a -s "-screen 0 1280x720x24"
// build/release/benchmarks/render_bench
#include "Apps/demoscene/DemoScene.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Frustum.h"
#include "Engine/Render/RenderList.h"
#include "Engine/Render/RenderRegistry.h"
#include "Engine/Render/RenderSettings.h"

#include <benchmark/benchmark.h>
#include <filesystem>

namespace {

constexpr demo::DemoSceneOptions HEAVY{.litObjects = 500, .particleBudget = 2000, .movingCamera = true};

engine::WorldConfig BenchWorld() {
    return engine::WorldConfig{.dataDirectory =
                                   std::filesystem::temp_directory_path() / "deadlanes_render_bench"};
}

void BM_DemoFrame(benchmark::State& state) {
    engine::World world(BenchWorld());
    engine::sdl::SdlAppConfig config;
    config.title = "render bench";
    config.vsync = false;
    config.paceToTargetFrameRate = false;
    config.fixedDeltaTime = 1.f / 60.f;
    config.msaaSamples = static_cast<int>(state.range(0));
    engine::sdl::SdlApp app(world, config);
    if (!app.Init()) {
        state.SkipWithError(app.Error().c_str());
        return;
    }
    demo::DemoScene::Build(world, HEAVY);
    world.Service<engine::RenderSettings>().RenderScale = static_cast<float>(state.range(1)) / 100.f;
    for (int i = 0; i < 60; ++i) app.RunFrame();  // particles reach their steady count
    for (auto _ : state) app.RunFrame();
    state.counters["particles"] = app.Stats().particles;
    state.counters["visible"] = app.Stats().visibleRenderers;
    state.counters["draws"] = app.Stats().drawCalls;
    state.counters["msaa"] = app.Stats().msaaSamples;
    state.counters["scene_width"] = app.Stats().sceneWidth;
}
// Render scale in percent; 0 lets the renderer choose (reduced, without MSAA, on a software rasteriser).
BENCHMARK(BM_DemoFrame)
    ->Args({4, 0})
    ->Args({4, 100})
    ->Args({1, 100})
    ->Args({1, 50})
    ->ArgNames({"msaa", "scale"})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3.0);

// The CPU side of a frame: world step (particles, camera) and gathering the visible batches.
void BM_DemoSimulateAndGather(benchmark::State& state) {
    engine::World world(BenchWorld());
    demo::DemoScene::Build(world, HEAVY);
    engine::HeadlessBackend backend(world);
    backend.StepFrames(60);
    engine::RenderList list;
    std::vector<engine::ParticleInstance> particles;
    const auto& registry = world.Service<engine::RenderRegistry>();
    for (auto _ : state) {
        backend.StepFrame();
        const engine::Camera* camera = engine::Camera::Main(world);
        const engine::Vec3 eye = camera->transform().Position();
        list.Build(registry, engine::Frustum(camera->ViewProjection(16.f / 9.f)), eye);
        engine::RenderList::CollectParticles(registry, eye, particles);
        benchmark::DoNotOptimize(list.VisibleCount());
    }
    state.counters["particles"] = static_cast<double>(particles.size());
    state.counters["visible"] = static_cast<double>(list.VisibleCount());
}
BENCHMARK(BM_DemoSimulateAndGather)->Unit(benchmark::kMicrosecond);

}  // namespace
