// Dead Lanes: opens the game window and runs the game. `deadlanes --help` lists the options.
#include "Apps/autoplay/GameReplay.h"
#include "Apps/autoplay/ReplayDriver.h"
#include "Apps/autoplay/SessionRecording.h"
#include "Apps/deadlanes/CommandLine.h"
#include "Apps/demoscene/DemoScene.h"
#include "BusyWaveBench.h"
#include "DemoUi.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/FontAtlasCache.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Sdl/SdlAudioOutput.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/RenderSettings.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/UI/UiScreens.h"
#include "GameAssets/Scenes/GameScenes.h"
#include "GameAssets/Scripts/Management/SettingsManager.h"
#include "WindowFigures.h"

#include <unistd.h>

#include <chrono>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

// F11 switches full screen.
class FullscreenKey : public engine::Component {
public:
    void Update() override {
        if (GetWorld().Input().GetKeyDown(engine::Key::F11))
            GetWorld().Service<engine::Display>().ToggleFullscreen();
    }
};

// Runs 30 frames untimed and then `frames` timed ones, so 300 asks for 330 in all. An app that
// stops early leaves fewer samples; none at all gives exit status 1.
int RunBenchmark(engine::sdl::SdlApp& app, long long frames) {
    constexpr int WARM_UP_FRAMES = 30;
    std::vector<double> times;
    for (long long i = 0; i < WARM_UP_FRAMES + frames; ++i) {
        if (!app.RunFrame()) break;
        if (i >= WARM_UP_FRAMES) times.push_back(app.LastFrameSeconds() * 1000.0);
    }
    if (times.empty()) return 1;
    // Sorted so that the median and the 95th percentile can be read by index: with 300 samples
    // these are entries 150 and 285.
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

// The key listener sits on an object of its own that outlives scene loads, so F11 keeps working
// when the game changes scene.
void AddAppKeys(engine::World& world) {
    engine::GameObject& appKeys = world.CreateObject("app_keys");
    appKeys.AddComponent<FullscreenKey>();
    appKeys.DontDestroyOnLoad();
}

// Settings shared by normal and replay windows. The command line's MSAA wins over the default
// passed in; size and position are left to the caller.
engine::sdl::SdlAppConfig WindowConfig(const GameOptions& options, int defaultMsaa) {
    engine::sdl::SdlAppConfig config;
    config.title = "Dead Lanes";
    config.hidden = options.hidden;
    config.maxFrames = options.frames;
    config.msaaSamples = static_cast<int>(options.msaa.value_or(defaultMsaa));
    return config;
}

// The window as the player left it, kept in the settings at the end of an ordinary run.
void RememberWindow(SettingsManager& settings, const engine::sdl::SdlApp& app) {
    // The size and place of a full-screen window are not those to return to, so the stored ones
    // stay.
    if (app.IsFullscreen()) return;
    GameSettings next = settings.Current();
    const glm::ivec2 size = app.Window().WindowSize();
    const glm::ivec2 position = app.Window().Position();
    next.WindowWidth = size.x;
    next.WindowHeight = size.y;
    next.WindowPosition = engine::Vec2(static_cast<float>(position.x), static_cast<float>(position.y));
    settings.Change(next);
}

// The first screen size the replay hands the game, for the window.
std::optional<engine::ReplayEvent> FirstScreenSize(const engine::Replay& replay) {
    for (const auto& event : replay.events)
        if (event.kind == engine::ReplayEventKind::ScreenSize) return event;
    return std::nullopt;
}

// Plays a recorded run in a window in place of the game. Returns 2 for a bad speed, 1 when the
// replay cannot be read or the window cannot start, and otherwise what the app's run returns.
int RunReplay(const GameOptions& options) {
    ReplaySpeed speed = ReplaySpeed::Normal;
    if (!options.speed.empty() && !ReplayDriver::ParseSpeed(options.speed, speed)) {
        std::fprintf(stderr, "deadlanes: --speed takes 1, 2, 8 or max\n");
        return 2;
    }
    std::string error;
    auto replay = engine::ReadReplayFile(options.replay, engine::GameVersion(), error);
    if (!replay) {
        std::fprintf(stderr, "deadlanes: %s\n", error.c_str());
        return 1;
    }
    if (replay->truncated)
        std::fprintf(stderr, "deadlanes: the replay was cut short; playing what it holds\n");
    // Without a store folder from the command line the replay gets a temporary one named after the
    // process id, which is removed at the end; a folder the user named is not deleted here.
    const bool scratch = options.storeDir.empty();
    const std::filesystem::path storeDir =
        scratch ? std::filesystem::temp_directory_path() / ("deadlanes-replay-" + std::to_string(::getpid()))
                : std::filesystem::path(options.storeDir);
    std::error_code ignored;
    // An earlier process with the same id may have left files here, which could change the state
    // the replay starts from.
    if (scratch) std::filesystem::remove_all(storeDir, ignored);

    engine::sdl::SdlAppConfig config = WindowConfig(options, 4);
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
    // The replay is moved from here, so everything read from it directly has to come earlier.
    ReplayDriver driver(*world, std::move(*replay), speed);
    app.AddInitHook([](engine::World& w) {
        engine::sdl::LoadUiFonts();
        engine::sdl::AttachAudioOutput(w);
    });
    app.AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
    // Window events go to the driver's own input, so live keys steer the playback and stay out of
    // the recorded game. The callback passes on the driver's answer on whether more frames remain.
    app.DriveFrames(
        [&driver, &app](double wall) {
            const bool more = driver.Frame(wall);
            app.SetStatusText(driver.Status());
            return more;
        },
        driver.Controls());
    const int code = app.Run();
    // The world goes before its folder, so whatever it still writes to the store while being
    // destroyed is cleared away too.
    world.reset();
    if (scratch) std::filesystem::remove_all(storeDir, ignored);
    return code;
}

}  // namespace

// Options that need no game, then a replay, are dealt with before a world is made. After that the
// order matters: settings shape the window config, the app starts, the scene is built, and one of
// the reports or the ordinary loop runs.
int main(int argc, char** argv) {
    const ParsedCommandLine parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.Ok()) {
        std::fprintf(stderr, "deadlanes: %s\nTry 'deadlanes --help' for the options.\n",
                     parsed.error.c_str());
        return 2;
    }
    const GameOptions& options = parsed.options;
    if (options.help) {
        std::fputs(UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    }
    if (!options.replay.empty()) return RunReplay(options);

    engine::World world(engine::WorldConfig{.appFolder = scenes::APP_FOLDER});
    world.Time().SetTargetFrameRate(60);
    const auto data = std::make_shared<DesignData>();
    engine::Log::Info("Data folder: {}", data->Folder().string());
    // A run counts as a capture if it measures, takes a screenshot or is hidden. The demo option
    // alone does not, so its window still follows the stored settings.
    const bool capture = options.benchDemo || options.benchWave || options.startupReport ||
                         options.idleMenuSeconds > 0 || !options.screenshot.empty() || options.hidden;
    SettingsManager& settings = world.Service<SettingsManager>();
    // Captures and benchmarks run with the default settings and leave the stored ones alone.
    if (capture) settings.UseDefaultsForThisRun();
    // Applied after the defaults above, so that the command line's choice wins in a capture as
    // well.
    if (options.fullscreen) {
        GameSettings next = settings.Current();
        next.Fullscreen = *options.fullscreen;
        settings.Change(next);
    }
    engine::sdl::SdlAppConfig config = WindowConfig(options, settings.Current().Msaa);
    if (!capture) {
        config.width = settings.Current().WindowWidth;
        config.height = settings.Current().WindowHeight;
        if (const auto& spot = settings.Current().WindowPosition)
            config.position = glm::ivec2(static_cast<int>(spot->x), static_cast<int>(spot->y));
    }
    // Without vsync and pacing the frame times show work, not waiting; the benchmarks are given
    // their own frame count, so the config's limit is dropped.
    if (options.benchDemo || options.benchWave) {
        config.vsync = false;
        config.paceToTargetFrameRate = false;
        config.maxFrames = 0;
    }
    // A fixed step makes game time depend on the frame number and not on drawing speed: frame 120
    // stands for 2 s.
    if (!options.screenshot.empty()) config.fixedDeltaTime = 1.f / 60.f;
    // The game opens on its splash, whose first frame is its plain background.
    if (!options.demo && !options.benchDemo) config.firstFrameColor = glm::vec3(SplashBackgroundColor(*data));
    if (!capture && !options.demo) {
        settings.TakeOverRendering(SettingsManager::AutoQualityFromData(*data));
        // Written after the settings have taken over rendering, to give the command line the last
        // word.
        if (options.msaa)
            world.Service<engine::RenderSettings>().MsaaSamples = static_cast<int>(*options.msaa);
    }

    config.programCacheFolder = engine::sdl::FontAtlasCache::UserCacheFile(scenes::APP_FOLDER, "programs");
    engine::sdl::SdlApp app(world, config);
    if (!app.Init()) {
        std::fprintf(stderr, "deadlanes: %s\n", app.Error().c_str());
        return 1;
    }
    if (options.renderScale > 0.f) app.SetRenderScale(options.renderScale);
    if (options.shadowInterval > 0) app.SetShadowUpdateInterval(static_cast<int>(options.shadowInterval));
    // Pass times are asked for only in the wave benchmark and the idle menu run; elsewhere the
    // option has no effect.
    app.SetPassTiming(options.passTimes && (options.benchWave || options.idleMenuSeconds > 0));
    // An installed copy carries its fonts beside its data.
    const std::filesystem::path fonts = data->Folder().parent_path() / "fonts";
    const std::filesystem::path fontCache =
        engine::sdl::FontAtlasCache::UserCacheFile(scenes::APP_FOLDER, "ui-fonts.atlas");
    app.AddInitHook([fonts, fontCache](engine::World& w) {
        engine::sdl::LoadUiFonts({fonts}, fontCache);
        engine::sdl::AttachAudioOutput(w);
    });
    app.AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
    const bool measuring = options.benchWave || options.startupReport || options.idleMenuSeconds > 0;
    // Declared after world and app, so it is destroyed while both still exist.
    std::optional<SessionRecording> recording;
    if (options.demo || options.benchDemo) {
        AddAppKeys(world);
        demo::DemoSceneOptions demoOptions;
        if (options.benchDemo) {
            demoOptions.litObjects = 500;
            demoOptions.particleBudget = 2000;
        }
        demo::DemoScene::Build(world, demoOptions);
        BuildDemoUi(world);
    } else {
        // The one unrecorded choice of a run; its replay keeps the seed.
        world.Random().Seed(static_cast<std::uint32_t>(
            std::chrono::steady_clock::now().time_since_epoch().count() & 0xffffffffu));
        // Created after seeding and before loading, so the recorder is in place for all that
        // LoadGame does to the world.
        if (!measuring) recording.emplace(world, "window");
        game_replay::LoadGame(world, data);
        AddAppKeys(world);
    }

    // Each of these runs drives the frames itself and returns; if several are asked for, the first
    // in this order wins.
    if (options.benchDemo) return RunBenchmark(app, options.benchFrames);
    if (options.benchWave) return RunBusyWaveBenchmark(app, world, options.benchFrames);
    if (options.startupReport) return RunStartupReport(app, world);
    if (options.idleMenuSeconds > 0)
        return RunIdleMenuReport(app, world, static_cast<double>(options.idleMenuSeconds));
    // options refers to parsed, which outlives app, so the overlay can hold it by reference.
    if (!options.screenshot.empty())
        app.AddOverlay([&options](engine::World& w) {
            if (w.Time().FrameCount() == options.frames)
                w.Service<engine::Display>().RequestScreenshot(options.screenshot);
        });
    bool running = true;
    while (running) {
        // The last frame, on which RunFrame gives false, is still passed to the recorder.
        running = app.RunFrame();
        if (recording) recording->AfterFrame();
    }
    const int code = 0;
    // Only a run with no capture option and no frame limit stores its window, so scripted runs
    // leave the remembered size and place alone.
    if (!capture && options.frames == 0) RememberWindow(settings, app);
    if (!options.screenshot.empty() && world.Service<engine::Display>().ScreenshotsSaved() == 0) {
        std::fprintf(stderr, "deadlanes: the screenshot %s was not saved\n", options.screenshot.c_str());
        return 1;
    }
    return code;
}
