// Dead Lanes: opens the game window and runs the game.
//   --demo             show the engine's demonstration scene instead of the game
//   --frames N         quit after N frames
//   --screenshot PATH  save the last frame (of --frames, default 90) as a PNG
//   --bench-demo       time frames of a heavy demo scene (500 lit objects, 2,000 particles) and print them
//   --bench-wave       time frames of a busy wave of the game (a started session, lanes full of zombies)
//   --bench-frames N   frames timed by --bench-demo and --bench-wave (default 300)
//   --msaa N           samples per pixel (default 4; 1 turns multisampling off)
//   --hidden           do not show the window (captures, benchmarks)
#include "Apps/demoscene/DemoScene.h"
#include "BusyWaveBench.h"
#include "DemoUi.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Sdl/SdlAudioOutput.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Render/Display.h"
#include "GameAssets/Scenes/GameScenes.h"

#include <chrono>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Options {
    long long frames = 0;
    std::string screenshot;
    bool bench = false;
    bool benchWave = false;
    long long benchFrames = 300;
    bool hidden = false;
    bool demo = false;
    long long msaa = 4;
};

bool ParseCount(std::string_view text, long long& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out > 0;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--frames" && hasValue && ParseCount(argv[i + 1], options.frames)) {
            ++i;
        } else if (arg == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (arg == "--bench-demo") {
            options.bench = true;
        } else if (arg == "--bench-wave") {
            options.benchWave = true;
        } else if (arg == "--bench-frames" && hasValue && ParseCount(argv[i + 1], options.benchFrames)) {
            ++i;
        } else if (arg == "--msaa" && hasValue && ParseCount(argv[i + 1], options.msaa)) {
            ++i;
        } else if (arg == "--hidden") {
            options.hidden = true;
        } else if (arg == "--demo") {
            options.demo = true;
        } else {
            std::fprintf(
                stderr,
                "Unknown or incomplete option: %s\nUsage: deadlanes [--frames N] [--screenshot PATH] "
                "[--bench-demo] [--bench-wave] [--bench-frames N] [--msaa N] [--hidden] [--demo]\n",
                argv[i]);
            return false;
        }
    }
    if (!options.screenshot.empty() && options.frames == 0) options.frames = 90;
    return true;
}

// F11 switches full screen.
class FullscreenKey : public engine::Component {
public:
    void Update() override {
        if (GetWorld().Input().GetKeyDown(engine::Key::F11))
            GetWorld().Service<engine::Display>().ToggleFullscreen();
    }
};

int RunBenchmark(engine::sdl::SdlApp& app, long long frames) {
    constexpr int WARM_UP_FRAMES = 30;
    std::vector<double> times;
    for (long long i = 0; i < WARM_UP_FRAMES + frames; ++i) {
        if (!app.RunFrame()) break;
        if (i >= WARM_UP_FRAMES) times.push_back(app.LastFrameSeconds() * 1000.0);
    }
    if (times.empty()) return 1;
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (const double t : times) sum += t;
    const double mean = sum / static_cast<double>(times.size());
    const auto& stats = app.Stats();
    std::printf(
        "demo frame time at %dx%d: mean %.2f ms, median %.2f ms, p95 %.2f ms (%.1f fps) over %zu frames\n",
        app.Window().DrawableSize().x, app.Window().DrawableSize().y, mean, times[times.size() / 2],
        times[times.size() * 95 / 100], 1000.0 / mean, times.size());
    std::printf("visible renderers %d, shadow casters %d, particles %d, draw calls %d, MSAA %dx, %s\n",
                stats.visibleRenderers, stats.shadowCasters, stats.particles, stats.drawCalls,
                stats.msaaSamples, app.Window().GlDescription().c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;

    engine::World world(engine::WorldConfig{.appFolder = scenes::APP_FOLDER});
    world.Time().SetTargetFrameRate(60);
    engine::sdl::SdlAppConfig config;
    config.title = "Dead Lanes";
    config.hidden = options.hidden;
    config.maxFrames = options.frames;
    config.msaaSamples = static_cast<int>(options.msaa);
    if (options.bench || options.benchWave) {
        config.vsync = false;
        config.paceToTargetFrameRate = false;
        config.maxFrames = 0;
    }
    if (!options.screenshot.empty()) config.fixedDeltaTime = 1.f / 60.f;

    engine::sdl::SdlApp app(world, config);
    if (!app.Init()) {
        std::fprintf(stderr, "deadlanes: %s\n", app.Error().c_str());
        return 1;
    }
    app.AddInitHook([](engine::World& w) {
        engine::sdl::LoadUiFonts();
        engine::sdl::AttachAudioOutput(w);
    });
    app.AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
    engine::GameObject& appKeys = world.CreateObject("app_keys");
    appKeys.AddComponent<FullscreenKey>();
    appKeys.DontDestroyOnLoad();
    if (options.demo || options.bench) {
        demo::DemoSceneOptions demoOptions;
        if (options.bench) {
            demoOptions.litObjects = 500;
            demoOptions.particleBudget = 2000;
        }
        demo::DemoScene::Build(world, demoOptions);
        BuildDemoUi(world);
    } else {
        world.Random().Seed(static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() & 0xffffffffu));
        scenes::RegisterGameScenes(world, std::make_shared<DesignData>());
        world.LoadSceneNow(scenes::STARTUP_SCENE);
    }

    if (options.bench) return RunBenchmark(app, options.benchFrames);
    if (options.benchWave) return RunBusyWaveBenchmark(app, world, options.benchFrames);
    if (!options.screenshot.empty())
        app.AddOverlay([&options](engine::World& w) {
            if (w.Time().FrameCount() == options.frames)
                w.Service<engine::Display>().RequestScreenshot(options.screenshot);
        });
    const int code = app.Run();
    if (!options.screenshot.empty() && world.Service<engine::Display>().ScreenshotsSaved() == 0) {
        std::fprintf(stderr, "deadlanes: the screenshot %s was not saved\n", options.screenshot.c_str());
        return 1;
    }
    return code;
}
