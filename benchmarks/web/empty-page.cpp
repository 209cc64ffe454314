// The baseline of the browser build's start-up figures: an empty SDL2 + WebGL 2 program built and loaded the
// same way as the game (same libraries, flags, page and loader), that clears the canvas every frame.
#include <GLES3/gl3.h>
#include <SDL.h>
#include <emscripten.h>

namespace {

struct EmptyPage {
    SDL_Window* Window = nullptr;
    bool FirstFrameShown = false;
};

void Frame(void* data) {
    auto& page = *static_cast<EmptyPage*>(data);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
    }
    glClearColor(0.06f, 0.08f, 0.1f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(page.Window);
    if (page.FirstFrameShown) return;
    page.FirstFrameShown = true;
    EM_ASM({
        if (Module.publishState) Module.publishState('{"screen":"menu"}');
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    EmptyPage page;
    page.Window = SDL_CreateWindow("empty", 0, 0, 640, 480,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (page.Window == nullptr || SDL_GL_CreateContext(page.Window) == nullptr) return 1;
    emscripten_set_main_loop_arg(Frame, &page, 0, EM_TRUE);
    return 0;
}
