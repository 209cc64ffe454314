// Dead Lanes in the browser: the same game as the desktop program, driven by the page's animation frames.
// The page (index.html) loads the data, the store's folder and the module before main runs.
// Page address options: ?bench-wave=N times N frames of a busy wave (the result joins the state hook's
// "bench" entry).
#include "Apps/deadlanes-web/BrowserBusyWave.h"
#include "Apps/deadlanes-web/PageState.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Sdl/SdlAudioOutput.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Platform/Web/BrowserMainLoop.h"
#include "Engine/Platform/Web/BrowserStorage.h"
#include "GameAssets/Scenes/GameScenes.h"

#include <emscripten.h>

#include <cstdint>
#include <optional>

int main() {
    engine::World world(engine::WorldConfig{
        .dataDirectory = engine::web::BrowserStorage::DataDirectory(scenes::APP_FOLDER),
        .seed = static_cast<std::uint32_t>(emscripten_get_now()),
    });
    engine::web::BrowserStorage::FlushAfterWrites(world.Store());
    world.Time().SetTargetFrameRate(60);

    engine::sdl::SdlAppConfig config;
    config.title = "Dead Lanes";
    config.paceToTargetFrameRate = false;  // the browser paces frames
    engine::sdl::SdlApp app(world, config);
    if (!app.Init()) {
        engine::web::BrowserMainLoop::ShowError("The game could not start: " + app.Error());
        return 1;
    }
    app.AddInitHook([](engine::World& w) {
        engine::sdl::LoadUiFonts();
        engine::sdl::AttachAudioOutput(w);
    });
    app.AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
    scenes::RegisterGameScenes(world, std::make_shared<DesignData>());
    world.LoadSceneNow(scenes::STARTUP_SCENE);

    std::optional<BrowserBusyWave> bench;
    if (const int frames =
            emscripten_run_script_int("Number(new URLSearchParams(location.search).get('bench-wave')) || 0");
        frames > 0)
        bench.emplace(frames);
    double lastFrameStart = emscripten_get_now();
    engine::web::BrowserMainLoop loop(app, world, [&](engine::World& w) {
        engine::Json state = PageState::Describe(w, app.Window().FramebufferScale());
        if (bench) {
            const double now = emscripten_get_now();
            bench->Step(w, now - lastFrameStart, app.LastFrameSeconds() * 1000.0);
            lastFrameStart = now;
            state["bench"] = bench->Result();
        }
        return engine::json::Dump(state);
    });
    loop.Run();
    return 0;
}
