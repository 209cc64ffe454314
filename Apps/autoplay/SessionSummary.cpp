/*
 * Writes a session's figures as JSON and reads the process' memory use from the system.
 */
#include "Apps/autoplay/SessionSummary.h"

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// The key names are the output format, so anything reading the printed lines depends on them.
engine::Json SessionSummary::ToJson(bool withMachineFigures) const {
    engine::Json json;
    json["seed"] = Seed;
    json["session"] = Session;
    json["strategy"] = Strategy;
    json["waves_reached"] = WavesReached;
    json["score"] = Score;
    json["money_credited"] = MoneyCredited;
    json["kills"] = engine::Json(KillsByKind);
    json["rewards"] = engine::Json(RewardsByKind);
    json["grenades_thrown"] = GrenadesThrown;
    json["rages"] = Rages;
    json["repairs"] = Repairs;
    json["loot_boxes_opened"] = LootBoxesOpened;
    json["frames"] = Frames;
    json["simulated_seconds"] = SimulatedSeconds;
    json["end"] = End;
    if (withMachineFigures) {
        json["wall_seconds"] = WallSeconds;
        json["peak_memory_kb"] = PeakMemoryKb;
        json["resident_memory_kb"] = ResidentMemoryKb;
    }
    return json;
}

// Linux gives ru_maxrss in kilobytes already, so no conversion is needed.
long PeakResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The first two fields of statm are total and resident size in pages. With 4096-byte pages, 1000
// resident pages give 4000 KB. Returns 0 when the file cannot be read.
long CurrentResidentKb() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
