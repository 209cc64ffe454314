// Art gallery: shows the game's models and the street for checking their look.
//   artgallery [--scene lineup|street|props|poses] [--frames N] [--screenshot PATH] [--hidden]
//              [--camera x,y,z,targetX,targetY,targetZ]
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Render/Display.h"
#include "GameAssets/Prefabs/Art/ArtData.h"
#include "GameAssets/Prefabs/Art/ArtGallery.h"
#include "GameAssets/Scenes/DesignData.h"
#include "GameAssets/Scenes/GameScenes.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// Exit codes: 2 for a bad command line or an unknown scene, 1 when start-up fails or a requested
// screenshot was not saved, 0 after a benchmark, otherwise the code the app's run returned.
int main(int argc, char** argv) {
    std::string scene = "street";
    std::string screenshot;
    long long frames = 0;
    bool hidden = false;
    float view[6] = {0.f, 0.f, 0.f, 0.f, 0.f, 0.f};
    bool customView = false;
    bool bench = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--scene" && i + 1 < argc)
            scene = argv[++i];
        else if (arg == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::atoll(argv[++i]);
        else if (arg == "--hidden")
            hidden = true;
        else if (arg == "--bench")
            bench = true;
        else if (arg == "--camera" && i + 1 < argc)
            customView = std::sscanf(argv[++i], "%f,%f,%f,%f,%f,%f", &view[0], &view[1], &view[2], &view[3],
                                     &view[4], &view[5]) == 6;
        else {
            // An option that needs a value but stands last on the line also ends here, because its
            // branch requires another argument after it.
            std::fprintf(
                stderr,
                "usage: artgallery [--scene lineup|street|props|poses] [--frames N] [--screenshot PATH] "
                "[--camera x,y,z,tx,ty,tz]\n");
            return 2;
        }
    }
    // The screenshot is tied to a frame number, so a missing, zero or negative count becomes 60,
    // which is one simulated second at the fixed step set below.
    if (!screenshot.empty() && frames <= 0) frames = 60;

    engine::World world(engine::WorldConfig{.appFolder = scenes::APP_FOLDER});
    world.Time().SetTargetFrameRate(60);
    engine::sdl::SdlAppConfig config;
    config.title = "Dead Lanes art gallery";
    config.hidden = hidden;
    config.maxFrames = frames;
    if (!screenshot.empty()) config.fixedDeltaTime = 1.f / 60.f;
    // With vsync and pacing off, the measured time is the work of a frame and not the wait for the
    // next one.
    if (bench) {
        config.vsync = false;
        config.paceToTargetFrameRate = false;
    }
    engine::sdl::SdlApp app(world, config);
    if (!app.Init()) {
        std::fprintf(stderr, "artgallery: %s\n", app.Error().c_str());
        return 1;
    }
    const DesignData data;
    const art::ArtData art(data);
    if (!art::ArtGallery::Build(world, art, scene)) {
        std::fprintf(stderr, "artgallery: unknown scene %s\n", scene.c_str());
        return 2;
    }
    // The camera can only be found once the gallery is built. A --camera value that did not yield
    // six numbers left customView false, so the scene keeps its own view.
    if (engine::GameObject* camera = world.Find("Main Camera"); camera != nullptr && customView) {
        camera->transform().SetPosition(engine::Vec3(view[0], view[1], view[2]));
        camera->transform().LookAt(engine::Vec3(view[3], view[4], view[5]));
    }
    if (!screenshot.empty())
        app.AddOverlay([&](engine::World& w) {
            // The lambda holds references to frames and screenshot, which outlive the app because
            // they are declared before it.
            if (w.Time().FrameCount() == frames) w.Service<engine::Display>().RequestScreenshot(screenshot);
        });
    if (bench) {
        double total = 0.0;
        int timed = 0;
        // The first 20 frames run untimed so that warm-up does not skew the mean, leaving at most
        // 180 samples. If the app stops earlier, timed may stay 0, which the printout guards
        // against dividing by.
        for (int i = 0; i < 200 && app.RunFrame(); ++i)
            if (i >= 20) {
                total += app.LastFrameSeconds();
                ++timed;
            }
        const auto& stats = app.Stats();
        std::printf(
            "%s: mean frame %.2f ms over %d frames; visible renderers %d, shadow casters %d, particles %d, "
            "draw calls %d\n",
            scene.c_str(), timed > 0 ? total * 1000.0 / timed : 0.0, timed, stats.visibleRenderers,
            stats.shadowCasters, stats.particles, stats.drawCalls);
        return 0;
    }
    const int code = app.Run();
    if (!screenshot.empty() && world.Service<engine::Display>().ScreenshotsSaved() == 0) return 1;
    return code;
}
