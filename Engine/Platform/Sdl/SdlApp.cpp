/*
 * Runs the windowed main loop: Init opens the window and sets up Dear ImGui and the GL renderers,
 * then RunFrame takes one frame through input, world step, scene, interface, screenshots, swap and
 * pacing. Init has to succeed first, because RunFrame ends the loop while there is no scene
 * renderer. The world's Display service brings in requests for fullscreen, quitting and
 * screenshots, and receives screenshot results and frame timings in return. Setting _quit during a
 * frame lets that frame finish before the loop ends.
 */
#include "Engine/Platform/Sdl/SdlApp.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/FontAtlasTexture.h"
#include "Engine/Platform/Sdl/GlProgramCache.h"
#include "Engine/Platform/Sdl/GlSceneRenderer.h"
#include "Engine/Platform/Sdl/GlSnapshotRenderer.h"
#include "Engine/Platform/Sdl/GlUiRenderer.h"
#include "Engine/Platform/Sdl/ScreenshotWriter.h"
#include "Engine/Platform/Sdl/SdlEventPump.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/ModelSnapshot.h"
#include "Engine/Render/RenderSettings.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <exception>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine::sdl {

SdlApp::SdlApp(World& world, SdlAppConfig config)
    : _world(world),
      _config(std::move(config)),
      _events(std::make_unique<SdlEventPump>()),
      _fontTexture(std::make_unique<FontAtlasTexture>()) {}

// The world holds a plain pointer to the snapshot renderer, so it is taken back before the
// renderer goes. The GL owners are released here while the window and its context still exist;
// _window is a member and is destroyed after this body.
SdlApp::~SdlApp() {
    if (auto* snapshots = _world.FindService<ModelSnapshots>()) snapshots->SetRenderer(nullptr);
    _snapshots.reset();
    _renderer.reset();
    _ui.reset();
    _programs.reset();
    if (_imguiReady) {
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
}

bool SdlApp::Init() {
    // _renderer is reset when its own set-up fails, so a non-null one marks a finished Init and a
    // second call changes nothing.
    if (_renderer) return true;
    if (_window.IsOpen()) return false;  // an earlier attempt failed part-way; Error() says why
    const WindowConfig windowConfig{_config.title, _config.width,  _config.height,
                                    _config.vsync, _config.hidden, _config.position};
    if (!_window.Open(windowConfig, _error)) return false;
    if (_config.firstFrameColor) {
        const glm::ivec2 drawable = _window.DrawableSize();
        glViewport(0, 0, drawable.x, drawable.y);
        glClearColor(_config.firstFrameColor->r, _config.firstFrameColor->g, _config.firstFrameColor->b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT);
        _window.Swap();
        _firstShown = std::chrono::system_clock::now();
    }

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    // A null name keeps Dear ImGui from saving its window layout to a file.
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(_window.Handle(), _window.Context())) {
        _error = "Dear ImGui could not be set up for the window";
        // _imguiReady is still false here, so the destructor would not destroy this context.
        ImGui::DestroyContext();
        return false;
    }
    _imguiReady = true;
    _programs = std::make_unique<GlProgramCache>(_config.programCacheFolder);
    _ui = std::make_unique<GlUiRenderer>();
    if (!_ui->Init(_error, _programs.get())) {
        _error = "Interface renderer set-up failed: " + _error;
        _ui.reset();
        return false;
    }

    _renderer = std::make_unique<GlSceneRenderer>(_config.msaaSamples);
    if (!_renderer->Init(_error, _programs.get())) {
        _error = "Renderer set-up failed: " + _error;
        _renderer.reset();
        return false;
    }
    // Without snapshots the screens show their drawn pictures instead.
    auto snapshots = std::make_unique<GlSnapshotRenderer>();
    std::string snapshotError;
    if (snapshots->Init(snapshotError, _programs.get())) {
        _snapshots = std::move(snapshots);
        _world.Service<ModelSnapshots>().SetRenderer(_snapshots.get());
    } else {
        Log::Warning("No model snapshots: {}", snapshotError);
    }
    return true;
}

int SdlApp::Run() {
    if (!Init()) {
        Log::Error("{}", _error);
        return 1;
    }
    while (RunFrame()) {
    }
    return 0;
}

void SdlApp::DriveFrames(FrameDriver driver, Input& controls) {
    _driver = std::move(driver);
    _controls = &controls;
}

// Hooks may add fonts, so the atlas is uploaded after them. With no hooks at all the first frame
// still uploads it once; later calls return at once until another hook is added.
void SdlApp::RunInitHooks() {
    if (_pendingInitHooks.empty() && _fontsUploaded) return;
    // The list is emptied before the hooks run, so a hook that adds another does not disturb this
    // loop; the new one runs in the next frame.
    const auto hooks = std::exchange(_pendingInitHooks, {});
    for (const Hook& hook : hooks) Guarded("Init hook", [&] { hook(_world); });
    _fontTexture->Upload();
    _fontsUploaded = true;
}

const FrameStats& SdlApp::Stats() const {
    return _renderer ? _renderer->Stats() : _noStats;
}

void SdlApp::SetRenderScale(float scale) {
    if (_renderer) _renderer->SetRenderScale(scale);
}

void SdlApp::SetShadowUpdateInterval(int frames) {
    if (_renderer) _renderer->SetShadowUpdateInterval(frames);
}

std::optional<RenderQuality> SdlApp::Quality() const {
    return _renderer ? std::optional<RenderQuality>(_renderer->Quality()) : std::nullopt;
}

void SdlApp::SetPassTiming(bool on) {
    if (_renderer) _renderer->SetPassTiming(on);
}

void SdlApp::SetFullscreen(bool fullscreen) {
    _world.Service<Display>().SetFullscreen(fullscreen);
    _window.SetFullscreen(fullscreen);
}

void SdlApp::ToggleFullscreen() {
    SetFullscreen(!_world.Service<Display>().Fullscreen());
}

// Brings the window in line with what the world asked for. The comparison avoids switching the
// window's mode again when it already matches.
void SdlApp::SyncDisplay() {
    Display& display = _world.Service<Display>();
    if (display.Fullscreen() != _window.IsFullscreen()) _window.SetFullscreen(display.Fullscreen());
    if (display.QuitRequested()) _quit = true;
}

// A limit of 0 or less means no limit, and a target of 0 means unpaced. With a target of 60 and a
// limit of 30 the result is 30; with a target of 0 and the same limit it is also 30, since a plain
// minimum would give 0 and lift the limit.
int SdlApp::PacedFrameRate() {
    const int target = _world.Time().TargetFrameRate();
    const int limit = _world.Service<RenderSettings>().FrameRateLimit();
    if (limit <= 0) return target;
    return target > 0 ? std::min(target, limit) : limit;
}

void SdlApp::DrawOverlays() {
    for (const Hook& overlay : _overlays) Guarded("Overlay", [&] { overlay(_world); });
    if (_statusText.empty()) return;
    ImGui::SetNextWindowPos(ImVec2(8.f, 8.f));
    ImGui::Begin(
        "status", nullptr,
        ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoInputs | ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::TextUnformatted(_statusText.c_str());
    ImGui::End();
}

// The back buffer is read once and the same image serves each path asked for in this frame. Frames
// without requests skip the read, which makes the CPU wait for the GPU. Failed writes are reported
// to Display as well.
void SdlApp::TakeScreenshots(const glm::ivec2& drawable) {
    Display& display = _world.Service<Display>();
    if (!display.HasScreenshotRequests()) return;
    const RgbaImage image = ScreenshotWriter::ReadBackBuffer(drawable.x, drawable.y);
    for (const auto& path : display.TakeScreenshotRequests()) {
        const bool saved = ScreenshotWriter::WritePng(image, path);
        if (saved) Log::Info("Screenshot saved to {}", path.string());
        display.ReportScreenshot(path, saved);
    }
}

void SdlApp::TrimAfterSceneChange() {
    // Building a scene (and the one before it going) leaves freed memory in the allocator's pools; it goes
    // back to the system in the frame after, not in the frame that built the scene.
    if (_trimDue) {
        _trimDue = false;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    // This test comes after the trim above, so the flag set here waits for the next frame's call.
    if (_world.Scenes().ActiveScene() != _lastScene) {
        _lastScene = _world.Scenes().ActiveScene();
        _trimDue = true;
    }
}

bool SdlApp::RunFrame() {
    if (!_renderer || _quit) return false;
    const double measured = _pacer.Tick();
    // Work and frame times are counted from here, so they include the init hooks and event
    // handling but not the previous frame's pacing wait.
    const double frameStart = static_cast<double>(SDL_GetPerformanceCounter());
    RunInitHooks();

    Input& input = _driver ? *_controls : _world.Input();
    // Events are pumped before the world steps, so a key pressed since the last frame already
    // counts in this one.
    if (!_events->Pump(input, _window)) _quit = true;
    SyncDisplay();
    const glm::ivec2 drawable = _window.DrawableSize();
    input.SetScreenSize(drawable.x, drawable.y);
    if (_driver) {
        if (!_driver(measured)) _quit = true;
    } else {
        // The wall clock's share at the frame time's own precision: a replay then keeps one number a frame.
        const float measuredDelta = static_cast<float>(measured);
        // With fixedDeltaTime at 0.02, a frame that really took 0.05 seconds advances the world by
        // 0.02, while the second argument of Step still carries the measured 0.05.
        const float delta = _config.fixedDeltaTime > 0.f ? _config.fixedDeltaTime : measuredDelta;
        _world.Step(delta, static_cast<double>(measuredDelta));
    }

    // Once the first frame is out, the scene's programs are readied over the next few frames.
    if (!_warmedUp && _frames > 0) _warmedUp = _renderer->WarmUpStep(_world, drawable.x, drawable.y);
    _renderer->Render(_world, drawable.x, drawable.y);

    // The SDL backend fills in the window size, time and mouse state that ImGui::NewFrame reads,
    // so it has to go first.
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    DrawOverlays();
    ImGui::Render();
    // The interface covers the whole drawable, whatever viewport the scene's drawing left behind.
    glViewport(0, 0, drawable.x, drawable.y);
    if (const ImDrawData* data = ImGui::GetDrawData()) _ui->Render(*data);
    _renderer->EndPass(FramePass::Interface);

    // The interface is already drawn, so it appears in the screenshots, and the swap has not yet
    // given the back buffer away.
    TakeScreenshots(drawable);
    Display& display = _world.Service<Display>();
    // Waiting for the GPU here puts its work into workSeconds. The swap, which may block for
    // vsync, stays outside that time.
    if (display.MeasureWork()) glFinish();
    const double workSeconds = (static_cast<double>(SDL_GetPerformanceCounter()) - frameStart) /
                               static_cast<double>(SDL_GetPerformanceFrequency());
    _window.Swap();
    if (!_firstShown) _firstShown = std::chrono::system_clock::now();
    _renderer->EndPass(FramePass::Swap);
    ++_frames;
    _lastFrameSeconds = (static_cast<double>(SDL_GetPerformanceCounter()) - frameStart) /
                        static_cast<double>(SDL_GetPerformanceFrequency());
    display.ReportFrameTiming(measured, display.MeasureWork() ? workSeconds : _lastFrameSeconds);

    TrimAfterSceneChange();
    // The wait comes after the timing report, so idle time is not counted as frame time.
    if (_config.paceToTargetFrameRate) _pacer.Wait(PacedFrameRate());
    // Requests the world made during this frame take effect now, and a quit request ends the loop
    // without another frame.
    SyncDisplay();
    // _frames already counts this frame: with maxFrames at 3, the third call still draws and then
    // returns false.
    if (_config.maxFrames > 0 && _frames >= _config.maxFrames) _quit = true;
    return !_quit;
}

}  // namespace engine::sdl
