#pragma once

#include "Engine/Core/MathUtil.h"

#include <optional>
#include <string>

struct SDL_Window;

namespace engine::sdl {

struct WindowConfig {
    std::string title = "Dead Lanes";
    int width = 1280;
    int height = 720;
    bool vsync = true;
    bool hidden = false;
    // Upper left corner in desktop points; centred when empty or when no display shows that spot.
    std::optional<glm::ivec2> position;
};

// A resizable, high-DPI aware SDL window with an OpenGL 3.3 core context.
class SdlWindow {
public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False, with the reason in `error`, when no display or no suitable context can be had.
    bool Open(const WindowConfig& config, std::string& error);
    bool IsOpen() const { return _window != nullptr; }

    SDL_Window* Handle() const { return _window; }
    // The OpenGL context (an SDL_GLContext).
    void* Context() const { return _context; }
    // Pixels of the back buffer.
    glm::ivec2 DrawableSize() const;
    // Window points (mouse coordinates).
    glm::ivec2 WindowSize() const;
    // Upper left corner in desktop points.
    glm::ivec2 Position() const;
    Vec2 FramebufferScale() const;
    bool VsyncActive() const { return _vsync; }
    const std::string& GlDescription() const { return _glDescription; }

    bool IsFullscreen() const;
    void SetFullscreen(bool fullscreen);
    void Swap();

private:
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _videoInitialised = false;
    bool _vsync = false;
    glm::ivec2 _windowedSize{0};  // size to go back to when leaving full screen
    std::string _glDescription;
};

}  // namespace engine::sdl
