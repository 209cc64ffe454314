#pragma once

namespace engine {
class World;
namespace sdl {
class SdlApp;
}
}  // namespace engine

// Times rendered frames of a busy wave: the game scene with a started session, zombies of many kinds in
// every lane, the hero shooting. Prints the frame times; 0 when it ran.
int RunBusyWaveBenchmark(engine::sdl::SdlApp& app, engine::World& world, long long frames);

// Tops every lane up with zombies of many kinds (the browser build's benchmark uses it too).
void FillBusyLanes(engine::World& world);
