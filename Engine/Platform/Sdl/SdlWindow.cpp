#include "Engine/Platform/Sdl/SdlWindow.h"

#include "Engine/Core/Log.h"
#include "Engine/Platform/Sdl/GlRendererName.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>

namespace engine::sdl {
namespace {
// A remembered spot is used only while a display still shows the window's title bar there.
bool OnSomeDisplay(const glm::ivec2& position, const glm::ivec2& size) {
    const SDL_Rect title{position.x, position.y, std::max(size.x, 1), 48};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds;
        SDL_Rect overlap;
        if (SDL_GetDisplayBounds(i, &bounds) == 0 &&
            SDL_IntersectRect(&title, &bounds, &overlap) == SDL_TRUE && overlap.w >= 64 && overlap.h >= 16)
            return true;
    }
    return false;
}
}  // namespace

SdlWindow::~SdlWindow() {
    Close();
}

void SdlWindow::Close() {
    if (_context != nullptr) SDL_GL_DeleteContext(_context);
    if (_window != nullptr) SDL_DestroyWindow(_window);
    if (_videoInitialised) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    _context = nullptr;
    _window = nullptr;
    _videoInitialised = false;
}

bool SdlWindow::Open(const WindowConfig& config, std::string& error) {
    // Touches arrive as touches; the back end makes the first one the pointer itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        error = std::string("Cannot open a display: ") + SDL_GetError();
        return false;
    }
    _videoInitialised = true;
    // SDL falls back to an invisible driver when there is no display; that is only wanted when asked for.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        error =
            "No display available (DISPLAY and WAYLAND_DISPLAY are unset): cannot open the window. "
            "Run under a desktop session or Xvfb (xvfb-run -a), or set SDL_VIDEODRIVER=offscreen.";
        Close();
        return false;
    }
#ifdef __EMSCRIPTEN__
    // Browsers offer WebGL 2, an OpenGL ES 3.0 context.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    // The scene is drawn into a frame of its own with a depth buffer (SceneTarget); only its stretch and the
    // interface reach the window, and without depth buffer there a software rasteriser takes its fast path
    // for them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED;
    int y = SDL_WINDOWPOS_CENTERED;
    if (config.position && OnSomeDisplay(*config.position, {config.width, config.height})) {
        x = config.position->x;
        y = config.position->y;
    }
    _window = SDL_CreateWindow(config.title.c_str(), x, y, config.width, config.height, flags);
    if (_window == nullptr) {
        error = std::string("Cannot create the window: ") + SDL_GetError();
        Close();
        return false;
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        error = std::string("Cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        Close();
        return false;
    }
    SDL_GL_MakeCurrent(_window, _context);
    const int needed = epoxy_is_desktop_gl() ? 33 : 30;  // OpenGL 3.3 core, or OpenGL ES 3.0
    if (epoxy_gl_version() < needed) {
        error = "OpenGL " + std::to_string(needed / 10) + "." + std::to_string(needed % 10) +
                " is not available (got " + std::to_string(epoxy_gl_version()) + ")";
        Close();
        return false;
    }
    _vsync = config.vsync && SDL_GL_SetSwapInterval(1) == 0;
    if (!config.vsync) SDL_GL_SetSwapInterval(0);
    const std::string renderer = GlRendererName();
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    _glDescription = (renderer.empty() ? "?" : renderer) + ", OpenGL " + (version ? version : "?");
    Log::Info("Window {}x{}: {}", config.width, config.height, _glDescription);
    return true;
}

glm::ivec2 SdlWindow::Position() const {
    glm::ivec2 position{0, 0};
    if (_window != nullptr) SDL_GetWindowPosition(_window, &position.x, &position.y);
    return position;
}

glm::ivec2 SdlWindow::DrawableSize() const {
    glm::ivec2 size(0);
    if (_window != nullptr) SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 SdlWindow::WindowSize() const {
    glm::ivec2 size(0);
    if (_window != nullptr) SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

Vec2 SdlWindow::FramebufferScale() const {
    const glm::ivec2 window = WindowSize();
    const glm::ivec2 drawable = DrawableSize();
    if (window.x <= 0 || window.y <= 0) return Vec2(1.f);
    return Vec2(static_cast<float>(drawable.x) / static_cast<float>(window.x),
                static_cast<float>(drawable.y) / static_cast<float>(window.y));
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(_window);
}

bool SdlWindow::IsFullscreen() const {
    return _window != nullptr && (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

// Without a window manager the switch alone leaves the window at its old size, so the window is also sized
// to the display (and back) here; the drawable size follows at once.
void SdlWindow::SetFullscreen(bool fullscreen) {
    if (_window == nullptr || fullscreen == IsFullscreen()) return;
    SDL_Rect bounds{};
    const int display = SDL_GetWindowDisplayIndex(_window);
    const bool haveBounds = display >= 0 && SDL_GetDisplayBounds(display, &bounds) == 0;
    if (fullscreen) {
        _windowedSize = WindowSize();
        if (haveBounds) {
            SDL_SetWindowPosition(_window, bounds.x, bounds.y);
            SDL_SetWindowSize(_window, bounds.w, bounds.h);
        }
    }
    if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning("Full screen switch failed: {}", SDL_GetError());
    if (!fullscreen && _windowedSize.x > 0 && _windowedSize.y > 0) {
        SDL_SetWindowSize(_window, _windowedSize.x, _windowedSize.y);
        if (haveBounds)
            SDL_SetWindowPosition(_window, bounds.x + (bounds.w - _windowedSize.x) / 2,
                                  bounds.y + (bounds.h - _windowedSize.y) / 2);
    }
    SDL_PumpEvents();
}

}  // namespace engine::sdl
