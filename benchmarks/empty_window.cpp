// The smallest windowed program of this stack: an SDL2 window with an OpenGL 3.3 core context, cleared and
// swapped each frame. It is the yardstick the game's window figures are set beside (scripts/bench-window.sh):
// time from the process start to the first frame, resident memory, cost of a frame.
//   --frames N   frames to draw before quitting (default 60)
//   --hidden     do not show the window
// Prints one line of JSON. The process start is read from DEADLANES_LAUNCH_NS (wall clock in nanoseconds,
// set by the launcher just before it starts the program); without it the first frame is timed from main.
#include <SDL.h>
#include <epoxy/gl.h>

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

namespace {

long long NowNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

long long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

bool ParseCount(std::string_view text, long long& out) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), out);
    return result.ec == std::errc() && result.ptr == text.data() + text.size() && out > 0;
}

void PrintUsage(std::FILE* to) {
    std::fprintf(to, "Usage: empty_window [--frames N] [--hidden]\n");
}

}  // namespace

int main(int argc, char** argv) {
    const long long mainNs = NowNanoseconds();
    long long frames = 60;
    bool hidden = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--frames" && i + 1 < argc && ParseCount(argv[i + 1], frames)) {
            ++i;
        } else if (arg == "--hidden") {
            hidden = true;
        } else if (arg == "--help") {
            PrintUsage(stdout);
            return 0;
        } else {
            std::fprintf(stderr, "Unknown or incomplete option: %s\n", argv[i]);
            PrintUsage(stderr);
            return 2;
        }
    }
    const char* launch = std::getenv("DEADLANES_LAUNCH_NS");
    const long long startNs = launch != nullptr ? std::atoll(launch) : mainNs;

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    const Uint32 flags = SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
    SDL_Window* window =
        SDL_CreateWindow("empty window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, flags);
    SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(0);

    double firstFrameSeconds = 0.0;
    long long firstFrameKb = 0;
    const long long loopStartNs = NowNanoseconds();
    bool quit = false;
    long long drawn = 0;
    for (; drawn < frames && !quit; ++drawn) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) quit = true;
        glClearColor(0.1f, 0.1f, 0.12f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (drawn == 0) {
            glFinish();
            firstFrameSeconds = static_cast<double>(NowNanoseconds() - startNs) * 1e-9;
            firstFrameKb = ResidentKilobytes();
        }
    }
    const double loopSeconds = static_cast<double>(NowNanoseconds() - loopStartNs) * 1e-9;
    std::printf(
        "{\"program\":\"empty_window\",\"first_frame_seconds\":%.4f,\"resident_kb_first_frame\":%lld,"
        "\"resident_kb\":%lld,\"frames\":%lld,\"frame_ms\":%.3f,\"gl\":\"%s\"}\n",
        firstFrameSeconds, firstFrameKb, ResidentKilobytes(), drawn,
        drawn > 0 ? loopSeconds * 1000.0 / static_cast<double>(drawn) : 0.0,
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
