#pragma once

#include "Engine/Core/Json.h"

#include <cstdint>
#include <map>
#include <string>

// What one automatic session did, printed as one JSON line.
struct SessionSummary {
    std::uint32_t Seed = 0;
    int Session = 0;
    std::string Strategy;
    int WavesReached = 0;
    int Score = 0;
    int MoneyCredited = 0;
    std::map<std::string, int> KillsByKind;
    std::map<std::string, int> RewardsByKind;
    int GrenadesThrown = 0;
    int Rages = 0;
    int Repairs = 0;
    int LootBoxesOpened = 0;
    long long Frames = 0;
    double SimulatedSeconds = 0.0;
    // How the session ended: "game_over", "menu_exit", "frame_limit", or what went wrong.
    std::string End;
    double WallSeconds = 0.0;
    long PeakMemoryKb = 0;
    long ResidentMemoryKb = 0;

    // Everything; `withMachineFigures` false leaves out wall time and memory (for replay comparisons).
    engine::Json ToJson(bool withMachineFigures = true) const;
};

// The process' peak and current resident memory in kilobytes.
long PeakResidentKb();
long CurrentResidentKb();
