#pragma once

namespace engine {
class World;
namespace sdl {
class SdlApp;
}
}  // namespace engine

// Figures of the windowed game that a player meets before playing, printed as one line of JSON each:
// the time from the process start to the first frame and to the first main-menu frame, the longest frame
// of the splash-to-menu switch, resident memory at the menu; and the CPU an idle main menu costs.
// The process start is read from DEADLANES_LAUNCH_NS (wall clock in nanoseconds, set by the launcher);
// without it times count from the call.

// Runs from the first frame until the main menu has shown for a second. 0 when the menu showed.
int RunStartupReport(engine::sdl::SdlApp& app, engine::World& world);

// Runs until the main menu shows, then `seconds` of idle menu at the game's own frame pacing, and prints
// the process's CPU time over that span (every thread, the rasteriser's too) as cores. 0 when it ran.
int RunIdleMenuReport(engine::sdl::SdlApp& app, engine::World& world, double seconds);

// Resident memory of this process in kilobytes (0 where /proc is missing).
long long ResidentKilobytes();
