// Dead Lanes: opens the game window and runs the game.
//   --demo             show the engine's demonstration scene instead of the game
//   --frames N         quit after N frames
//   --screenshot PATH  save the last frame (of --frames, default 90) as a PNG
//   --bench-demo       time frames of a heavy demo scene (500 lit objects, 2,000 particles) and print them
//   --bench-wave       time frames of a busy wave of the game (a started session, lanes full of zombies)
//   --bench-frames N   frames timed by --bench-demo and --bench-wave (default 300)
//   --msaa N           samples per pixel (default 4; 1 turns multisampling off)
//   --hidden           do not show the window (captures, benchmarks)
//   --replay FILE      play a recorded run (every run of the game is recorded in the data folder's replays)
//   --speed 1|2|8|max  replay speed (default 1; Space pauses, Left/Right change it while playing)
//   --store-dir PATH   where a replay keeps its store (default: a temporary folder, removed at the end)
#include "Apps/autoplay/GameReplay.h"
#include "Apps/autoplay/SessionRecording.h"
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
#include "ReplayDriver.h"

#include <unistd.h>

#include <chrono>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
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
    std::string replay;
    ReplaySpeed speed = ReplaySpeed::Normal;
    std::string storeDir;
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
        } else if (arg == "--replay" && hasValue) {
            options.replay = argv[++i];
        } else if (arg == "--speed" && hasValue && ReplayDriver::ParseSpeed(argv[i + 1], options.speed)) {
            ++i;
        } else if (arg == "--store-dir" && hasValue) {
            options.storeDir = argv[++i];
        } else {
            std::fprintf(
                stderr,
                "Unknown or incomplete option: %s\nUsage: deadlanes [--frames N] [--screenshot PATH] "
                "[--bench-demo] [--bench-wave] [--bench-frames N] [--msaa N] [--hidden] [--demo]\n"
                "       deadlanes --replay FILE [--speed 1|2|8|max] [--store-dir PATH]\n",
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

void AddAppKeys(engine::World& world) {
    engine::GameObject& appKeys = world.CreateObject("app_keys");
    appKeys.AddComponent<FullscreenKey>();
    appKeys.DontDestroyOnLoad();
}

engine::sdl::SdlAppConfig WindowConfig(const Options& options) {
    engine::sdl::SdlAppConfig config;
    config.title = "Dead Lanes";
    config.hidden = options.hidden;
    config.maxFrames = options.frames;
    config.msaaSamples = static_cast<int>(options.msaa);
    return config;
}

// The first screen size the replay hands the game, for the window.
std::optional<engine::ReplayEvent> FirstScreenSize(const engine::Replay& replay) {
    for (const auto& event : replay.events)
        if (event.kind == engine::ReplayEventKind::ScreenSize) return event;
    return std::nullopt;
}

int RunReplay(const Options& options) {
    std::string error;
    auto replay = engine::ReadReplayFile(options.replay, engine::GameVersion(), error);
    if (!replay) {
        std::fprintf(stderr, "deadlanes: %s\n", error.c_str());
        return 1;
    }
    if (replay->truncated)
        std::fprintf(stderr, "deadlanes: the replay was cut short; playing what it holds\n");
    const bool scratch = options.storeDir.empty();
    const std::filesystem::path storeDir =
        scratch ? std::filesystem::temp_directory_path() / ("deadlanes-replay-" + std::to_string(::getpid()))
                : std::filesystem::path(options.storeDir);
    std::error_code ignored;
    if (scratch) std::filesystem::remove_all(storeDir, ignored);

    engine::sdl::SdlAppConfig config = WindowConfig(options);
    if (const auto size = FirstScreenSize(*replay)) {
        config.width = size->width;
        config.height = size->height;
    }
    const engine::ReplayHeader header = replay->header;
    auto world = game_replay::MakeWorld(header, storeDir);
    world->Time().SetTargetFrameRate(60);
    AddAppKeys(*world);
    engine::sdl::SdlApp app(*world, config);
    if (!app.Init()) {
        std::fprintf(stderr, "deadlanes: %s\n", app.Error().c_str());
        return 1;
    }
    ReplayDriver driver(*world, std::move(*replay), options.speed);
    app.AddInitHook([](engine::World& w) {
        engine::sdl::LoadUiFonts();
        engine::sdl::AttachAudioOutput(w);
    });
    app.AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
    app.DriveFrames(
        [&driver, &app](double wall) {
            const bool more = driver.Frame(wall);
            app.SetStatusText(driver.Status());
            return more;
        },
        driver.Controls());
    const int code = app.Run();
    world.reset();
    if (scratch) std::filesystem::remove_all(storeDir, ignored);
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) return 2;
    if (!options.replay.empty()) return RunReplay(options);

    engine::World world(engine::WorldConfig{.appFolder = scenes::APP_FOLDER});
    world.Time().SetTargetFrameRate(60);
    engine::sdl::SdlAppConfig config = WindowConfig(options);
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
    std::optional<SessionRecording> recording;
    if (options.demo || options.bench) {
        AddAppKeys(world);
        demo::DemoSceneOptions demoOptions;
        if (options.bench) {
            demoOptions.litObjects = 500;
            demoOptions.particleBudget = 2000;
        }
        demo::DemoScene::Build(world, demoOptions);
        BuildDemoUi(world);
    } else {
        // The one unrecorded choice of a run; its replay keeps the seed.
        world.Random().Seed(static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() & 0xffffffffu));
        if (!options.benchWave) recording.emplace(world, "window");
        game_replay::LoadGame(world);
        AddAppKeys(world);
    }

    if (options.bench) return RunBenchmark(app, options.benchFrames);
    if (options.benchWave) return RunBusyWaveBenchmark(app, world, options.benchFrames);
    if (!options.screenshot.empty())
        app.AddOverlay([&options](engine::World& w) {
            if (w.Time().FrameCount() == options.frames)
                w.Service<engine::Display>().RequestScreenshot(options.screenshot);
        });
    bool running = true;
    while (running) {
        running = app.RunFrame();
        if (recording) recording->AfterFrame();
    }
    const int code = 0;
    if (!options.screenshot.empty() && world.Service<engine::Display>().ScreenshotsSaved() == 0) {
        std::fprintf(stderr, "deadlanes: the screenshot %s was not saved\n", options.screenshot.c_str());
        return 1;
    }
    return code;
}
