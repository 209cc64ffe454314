/*
 * Measures the running game from inside its own process by driving the app frame by frame and
 * watching for the main menu. The startup report sets wall-clock times against the launch moment;
 * the idle report lets the menu settle, then compares CPU time with elapsed time. Clock, CPU and
 * memory figures come from the system and /proc, and a finished report is one line of JSON on
 * standard output.
 */
#include "WindowFigures.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

// 1800 frames, or 30 s at 60 frames a second, before either report gives up on the menu.
constexpr int MAX_FRAMES_TO_MENU = 60 * 30;

long long WallNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// When the process started, as the kernel counts it (to the clock tick, 10 ms), for runs without a
// launcher's stamp: now less the time since the start.
long long ProcessStartNanoseconds() {
    std::ifstream statFile("/proc/self/stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // The program name sits in parentheses and may itself hold spaces or ')', so fields are
    // counted from the last ')'. The text two characters on starts at field 3.
    const std::size_t afterName = stat.rfind(')');
    if (afterName == std::string::npos) return WallNanoseconds();
    std::istringstream fields(stat.substr(afterName + 2));
    std::string field;
    for (int i = 3; i <= 22 && fields >> field; ++i) {  // field 22: start time in clock ticks after boot
    }
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const long long perSecond = std::max(::sysconf(_SC_CLK_TCK), 1L);
    // At 100 ticks a second one tick is 10,000,000 ns, so 5000 ticks mean a start 50 s after boot.
    const long long startedAfterBoot = std::atoll(field.c_str()) * (1'000'000'000LL / perSecond);
    const long long nowAfterBoot = sinceBoot.tv_sec * 1'000'000'000LL + sinceBoot.tv_nsec;
    // The process's age, taken on the boot clock, carries its start over to the wall clock.
    return WallNanoseconds() - (nowAfterBoot - startedAfterBoot);
}

long long LaunchNanoseconds() {
    // The stamp must be wall-clock nanoseconds, since it is subtracted from WallNanoseconds.
    const char* launch = std::getenv("DEADLANES_LAUNCH_NS");
    return launch != nullptr ? std::atoll(launch) : ProcessStartNanoseconds();
}

// User and system time of all threads in the process, so it can grow faster than the wall clock.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

bool MenuShown(engine::World& world) {
    auto* menu = world.FindObjectOfType<MainMenuUI>();
    return menu != nullptr && menu->IsActive();
}

}  // namespace

long long ResidentKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The prefix is six characters long; atoll skips the blanks after it and stops at the unit.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    return 0;
}

// Returns 0 only if the menu showed; a run cut short still prints, with -1 for a moment never
// reached.
int RunStartupReport(engine::sdl::SdlApp& app, engine::World& world) {
    const long long launch = LaunchNanoseconds();
    const auto since = [launch] { return static_cast<double>(WallNanoseconds() - launch) * 1e-9; };
    double firstFrame = -1.0;
    double menuFrame = -1.0;
    double longestAfterFirst = 0.0;
    double longestAroundMenu = 0.0;
    // -1 until the menu shows, 0 on its first frame, then the count of frames after it; the loop
    // ends at 60.
    int framesSinceMenu = -1;
    std::vector<double> recent;  // frame times of the last few frames before the menu showed
    for (int i = 0; i < MAX_FRAMES_TO_MENU && framesSinceMenu < 60; ++i) {
        if (!app.RunFrame()) break;
        const double ms = app.LastFrameSeconds() * 1000.0;
        if (firstFrame < 0.0) {
            // The window may have shown a plain frame before this one (see SdlAppConfig::firstFrameColor).
            const auto shown = app.FirstFrameShownAt();
            firstFrame = shown ? static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                         shown->time_since_epoch())
                                                         .count() -
                                                     launch) *
                                     1e-9
                               : since();
        } else {
            longestAfterFirst = std::max(longestAfterFirst, ms);
        }
        // The switch covers at most 21 frames: up to ten before the menu, its first frame and ten
        // after.
        if (framesSinceMenu >= 0) {
            ++framesSinceMenu;
            if (framesSinceMenu <= 10) longestAroundMenu = std::max(longestAroundMenu, ms);
        } else if (MenuShown(world)) {
            menuFrame = since();
            framesSinceMenu = 0;
            longestAroundMenu = ms;
            for (const double before : recent) longestAroundMenu = std::max(longestAroundMenu, before);
        } else if (i > 0) {
            // Frame 0 is kept out, so the first frame's start-up work does not count as part of
            // the switch.
            recent.push_back(ms);
            if (recent.size() > 10) recent.erase(recent.begin());
        }
    }
    const double splash = SplashScreen::DesignedSeconds();
    std::printf(
        "{\"program\":\"deadlanes\",\"first_frame_seconds\":%.4f,\"menu_frame_seconds\":%.4f,"
        "\"splash_designed_seconds\":%.3f,\"menu_less_splash_seconds\":%.4f,\"longest_switch_frame_ms\":%.2f,"
        "\"longest_frame_after_first_ms\":%.2f,\"resident_kb_menu\":%lld}\n",
        firstFrame, menuFrame, splash, menuFrame >= 0.0 ? menuFrame - splash : -1.0, longestAroundMenu,
        longestAfterFirst, ResidentKilobytes());
    return menuFrame >= 0.0 ? 0 : 1;
}

int RunIdleMenuReport(engine::sdl::SdlApp& app, engine::World& world, double seconds) {
    for (int i = 0; i < MAX_FRAMES_TO_MENU && !MenuShown(world); ++i)
        if (!app.RunFrame()) return 1;
    if (!MenuShown(world)) {
        std::fprintf(stderr, "idle menu: the main menu never showed\n");
        return 1;
    }
    // Let the menu settle (its entrance, the camera's move) before counting.
    const auto settleUntil = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < settleUntil)
        if (!app.RunFrame()) return 1;
    const double cpuStart = ProcessCpuSeconds();
    const auto wallStart = std::chrono::steady_clock::now();
    const long long framesStart = app.FramesRun();
    double wall = 0.0;
    long long redrawn = 0;
    std::array<double, engine::sdl::FRAME_PASS_NAMES.size()> passes{};
    // Checked after whole frames, so the span can run slightly past `seconds`; if the app stops
    // early the figures cover what was run.
    while (wall < seconds) {
        if (!app.RunFrame()) break;
        wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        if (app.Stats().sceneRedrawn) ++redrawn;
        for (std::size_t p = 0; p < passes.size(); ++p) passes[p] += app.Stats().passMilliseconds[p];
    }
    const double cpu = ProcessCpuSeconds() - cpuStart;
    const long long frames = app.FramesRun() - framesStart;
    // A divisor of 1 keeps a span without frames from dividing by zero.
    const double perFrame = frames > 0 ? static_cast<double>(frames) : 1.0;
    // CPU seconds over wall seconds give cores: 0.5 s used in 10 s is 0.050. The JSON object is
    // left open for the pass times.
    std::printf(
        "{\"program\":\"deadlanes\",\"idle_menu_cores\":%.3f,\"idle_menu_fps\":%.1f,"
        "\"cpu_ms_per_frame\":%.2f,\"scene_redraws_per_second\":%.1f,\"seconds\":%.2f,\"resident_kb_menu\":%"
        "lld",
        wall > 0.0 ? cpu / wall : 0.0, wall > 0.0 ? static_cast<double>(frames) / wall : 0.0,
        cpu * 1000.0 / perFrame, wall > 0.0 ? static_cast<double>(redrawn) / wall : 0.0, wall,
        ResidentKilobytes());
    // A zero swap total is taken to mean that passes were not timed, and their fields are left
    // out.
    if (passes[static_cast<int>(engine::sdl::FramePass::Swap)] > 0.0)
        for (std::size_t p = 0; p < passes.size(); ++p)
            std::printf(",\"%s_ms\":%.2f", engine::sdl::FRAME_PASS_NAMES[p], passes[p] / perFrame);
    std::printf("}\n");
    return 0;
}
