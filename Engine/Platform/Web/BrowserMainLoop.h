#pragma once

#include <functional>
#include <string>

namespace engine {
class World;
}
namespace engine::sdl {
class SdlApp;
}

namespace engine::web {

// The browser's side of the windowed main loop: the browser calls a frame at each animation frame (no waiting
// in between), a hidden page counts as a lost window focus, and the page is told when the first frame is
// drawn, when the program ends, and what the program's state is (a JSON text for the page's read-only hook).
class BrowserMainLoop {
public:
    using StateText = std::function<std::string(World&)>;

    BrowserMainLoop(sdl::SdlApp& app, World& world, StateText state);
    BrowserMainLoop(const BrowserMainLoop&) = delete;
    BrowserMainLoop& operator=(const BrowserMainLoop&) = delete;

    // Hands the loop to the browser. Does not return: the caller's objects stay alive while frames run.
    void Run();

    // Shows an error on the page instead of the canvas (also logged).
    static void ShowError(const std::string& message);

private:
    static void Frame(void* self);
    void RunFrame();
    void PublishState();

    sdl::SdlApp& _app;
    World& _world;
    StateText _state;
    std::string _published;
    bool _firstFrameShown = false;
};

}  // namespace engine::web
