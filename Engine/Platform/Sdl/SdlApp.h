#pragma once

#include "Engine/Platform/Sdl/FramePacer.h"
#include "Engine/Platform/Sdl/FrameStats.h"
#include "Engine/Platform/Sdl/SdlWindow.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Input;
class World;
}  // namespace engine

namespace engine::sdl {

class FontAtlasTexture;
class GlSceneRenderer;
class GlSnapshotRenderer;
class GlProgramCache;
class GlUiRenderer;
class SdlEventPump;

struct SdlAppConfig {
    std::string title = "Dead Lanes";
    int width = 1280;
    int height = 720;
    std::optional<glm::ivec2> position{};  // upper left corner on the desktop; centred when empty
    int msaaSamples = 4;
    bool vsync = true;
    bool hidden = false;
    long long maxFrames = 0;     // stop after this many frames; 0 runs until the window closes
    float fixedDeltaTime = 0.f;  // above 0: every frame advances the world by exactly this (captures, tests)
    bool paceToTargetFrameRate = true;  // honour World Time().TargetFrameRate()
    // When set, Init shows a frame of this colour as soon as the window exists, before Dear ImGui and the
    // renderer are set up: for a program whose first screen starts plain, like a splash fading in.
    std::optional<glm::vec3> firstFrameColor{};
    // Where the linked GL programs are kept between runs (empty: compiled at every start).
    std::filesystem::path programCacheFolder{};
};

// The windowed main loop: SDL window and events, the world's frame, the 3D scene with its labels, Dear ImGui
// overlays, screenshots, frame pacing.
class SdlApp {
public:
    using Hook = std::function<void(World&)>;

    SdlApp(World& world, SdlAppConfig config = {});
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // Opens the window and sets up GL and Dear ImGui. False, with Error() telling why, when no display or
    // no OpenGL 3.3 context can be had.
    bool Init();
    const std::string& Error() const { return _error; }

    // Run once, after the Dear ImGui context exists and before the first frame that follows (fonts).
    void AddInitHook(Hook hook) { _pendingInitHooks.push_back(std::move(hook)); }
    // Run every frame inside the Dear ImGui frame, after the scene is drawn.
    void AddOverlay(Hook overlay) { _overlays.push_back(std::move(overlay)); }

    // Replaces the live frame (replays): every frame the driver gets the frame's wall-clock seconds and steps
    // the world as often as it likes; window events go to `controls` instead of the world's input, and the
    // world's screen size is left to the driver. False from the driver ends the loop.
    using FrameDriver = std::function<bool(double wallSeconds)>;
    void DriveFrames(FrameDriver driver, Input& controls);

    // A line drawn in the window's upper left corner over everything (empty: none).
    void SetStatusText(std::string text) { _statusText = std::move(text); }

    // Runs frames until the window closes, quitting is asked for or maxFrames ran. 0 on a clean end,
    // 1 when the window could not be opened.
    int Run();
    // One frame; false once the loop should end.
    bool RunFrame();
    void RequestQuit() { _quit = true; }

    void SetFullscreen(bool fullscreen);
    void ToggleFullscreen();
    bool IsFullscreen() const { return _window.IsFullscreen(); }

    const FrameStats& Stats() const;
    // The scene's quality, once Init succeeded (before, the setters do nothing and Quality is empty); 0
    // goes back to the machine's default.
    void SetRenderScale(float scale);
    void SetShadowUpdateInterval(int frames);
    std::optional<RenderQuality> Quality() const;
    // Waits for each pass to finish and records its time in Stats() (measurements only: it stalls).
    void SetPassTiming(bool on);
    long long FramesRun() const { return _frames; }
    // When the window first showed a frame (Init's plain one, or the first RunFrame's); empty before.
    std::optional<std::chrono::system_clock::time_point> FirstFrameShownAt() const { return _firstShown; }
    // Wall-clock seconds the last frame took, from its start to the end of the swap.
    double LastFrameSeconds() const { return _lastFrameSeconds; }
    const SdlWindow& Window() const { return _window; }

private:
    void TrimAfterSceneChange();
    void RunInitHooks();
    // The world's target frame rate under the limit screens hold (0: unpaced).
    int PacedFrameRate();
    void DrawOverlays();
    void SyncDisplay();
    void TakeScreenshots(const glm::ivec2& drawable);

    World& _world;
    SdlAppConfig _config;
    SdlWindow _window;
    std::unique_ptr<SdlEventPump> _events;
    FramePacer _pacer;
    std::unique_ptr<GlProgramCache> _programs;
    std::unique_ptr<GlUiRenderer> _ui;
    std::unique_ptr<GlSceneRenderer> _renderer;
    std::unique_ptr<GlSnapshotRenderer> _snapshots;  // lent to the world's ModelSnapshots
    std::unique_ptr<FontAtlasTexture> _fontTexture;
    std::vector<Hook> _pendingInitHooks;
    std::vector<Hook> _overlays;
    FrameDriver _driver;
    std::string _statusText;
    Input* _controls = nullptr;
    std::string _error;
    FrameStats _noStats;
    bool _imguiReady = false;
    bool _fontsUploaded = false;
    bool _warmedUp = false;
    std::string _lastScene;
    std::optional<std::chrono::system_clock::time_point> _firstShown;
    bool _trimDue = false;
    bool _quit = false;
    long long _frames = 0;
    double _lastFrameSeconds = 0.0;
};

}  // namespace engine::sdl
