#pragma once

#include <optional>
#include <string>
#include <vector>

// What the game's command line asks for.
struct GameOptions {
    bool help = false;
    bool version = false;
    long long frames = 0;
    std::string screenshot;
    bool benchDemo = false;
    bool benchWave = false;
    long long benchFrames = 300;
    std::optional<long long> msaa;
    bool hidden = false;
    bool demo = false;
    std::string replay;              // a recorded run to play instead of the game
    std::string speed;               // replay speed: 1, 2, 8 or max (empty: 1)
    std::string storeDir;            // where a replay keeps its store
    std::optional<bool> fullscreen;  // kept in the settings, like a switch with F11
    float renderScale = 0.f;         // share of the window's size the 3D scene is drawn at (0: the renderer's)
    long long shadowInterval = 0;    // frames between redraws of the sun's view (0: the renderer's)
    bool passTimes = false;
    bool startupReport = false;
    long long idleMenuSeconds = 0;
};

// The result of reading the command line: the options, or the message of a usage error (exit status 2).
struct ParsedCommandLine {
    GameOptions options;
    std::string error;
    bool Ok() const { return error.empty(); }
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);
// Every option with one line each.
std::string UsageText();
std::string VersionText();
