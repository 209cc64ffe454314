/*
 * Runs the app's frames from the browser's animation callback and passes news to the page through
 * optional Module functions. Each frame hands storage outcomes to the store, runs the app, then
 * publishes the state text, so the state goes out before the first-frame notice. When the app asks
 * to stop, the loop is cancelled and a flush started before the page hears of the end.
 */
#include "Engine/Platform/Web/BrowserMainLoop.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Web/BrowserStorage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

namespace engine::web {
namespace {

// Browsers pause animation frames in a hidden page, so the flush is asked for here and not left to
// a later frame.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void* world) {
    if (event->hidden) {
        static_cast<World*>(world)->Input().FeedFocusLost();
        BrowserStorage::Flush();
    }
    return EM_FALSE;
}

}  // namespace

BrowserMainLoop::BrowserMainLoop(sdl::SdlApp& app, World& world, StateText state)
    : _app(app), _world(world), _state(std::move(state)) {}

void BrowserMainLoop::Run() {
    // Must come before the next call, which does not return when its last argument is EM_TRUE.
    emscripten_set_visibilitychange_callback(&_world, EM_FALSE, OnVisibilityChange);
    // 0 frames per second: the browser's animation frames drive the loop.
    emscripten_set_main_loop_arg(&BrowserMainLoop::Frame, this, 0, EM_TRUE);
}

void BrowserMainLoop::ShowError(const std::string& message) {
    Log::Error("{}", message);
    EM_ASM(
        {
            if (Module.showError) Module.showError(UTF8ToString($0));
        },
        message.c_str());
}

void BrowserMainLoop::Frame(void* self) {
    static_cast<BrowserMainLoop*>(self)->RunFrame();
}

void BrowserMainLoop::RunFrame() {
    BrowserStorage::ReportFlushes(_world.Store());
    const bool goOn = _app.RunFrame();
    PublishState();
    if (!_firstFrameShown) {
        _firstFrameShown = true;
        EM_ASM({
            if (Module.onFirstFrame) Module.onFirstFrame();
        });
    }
    if (goOn) return;
    emscripten_cancel_main_loop();
    BrowserStorage::Flush();
    EM_ASM({
        if (Module.onProgramEnd) Module.onProgramEnd();
    });
}

void BrowserMainLoop::PublishState() {
    if (!_state) return;
    std::string text = _state(_world);
    // Only a changed text crosses to the page. Since _published starts empty, an empty first text
    // is not sent.
    if (text == _published) return;
    _published = std::move(text);
    EM_ASM(
        {
            if (Module.publishState) Module.publishState(UTF8ToString($0));
        },
        _published.c_str());
}

}  // namespace engine::web
