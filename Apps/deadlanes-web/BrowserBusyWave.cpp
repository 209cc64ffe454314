/*
 * Runs a benchmark as a state machine that moves forward by at most one phase per call to Step.
 * The phases go from menu through starting and running to done, and a shared wait budget can turn
 * the first two into failed. Samples gather only while running, and Result summarises them once
 * the phase is done.
 */
#include "Apps/deadlanes-web/BrowserBusyWave.h"

#include "Apps/deadlanes/BusyWaveBench.h"
#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace {

// The menu and starting phases draw on this one budget of 3600 steps, about a minute at 60 steps
// per second.
constexpr long long MAX_WAIT_FRAMES = 60 * 60;

engine::Json Summary(std::vector<double> times) {
    if (times.empty()) return engine::Json::object();
    std::sort(times.begin(), times.end());
    const double mean = std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
    // The samples are sorted, so percentiles are plain indices: with 300 samples the median is
    // element 150 and p95 is element 285. Integer division keeps both below size().
    return {{"min", times.front()},
            {"median", times[times.size() / 2]},
            {"p95", times[times.size() * 95 / 100]},
            {"max", times.back()},
            {"mean", mean}};
}

}  // namespace

void BrowserBusyWave::Step(engine::World& world, double intervalMs, double workMs) {
    if (std::strcmp(_phase, "done") == 0 || std::strcmp(_phase, "failed") == 0) return;
    if (std::strcmp(_phase, "running") != 0 && ++_waited > MAX_WAIT_FRAMES) {
        _phase = "failed";
        return;
    }
    if (std::strcmp(_phase, "menu") == 0) {
        const auto* menu = world.FindObjectOfType<MainMenuUI>();
        auto* controller = world.FindObjectOfType<GameController>();
        if (menu == nullptr || !menu->IsActive() || controller == nullptr) return;
        controller->StartGame();
        _phase = "starting";
        return;
    }
    if (std::strcmp(_phase, "starting") == 0) {
        if (GameInfo::Current(world) == nullptr || GameInfo::Current(world)->WaveNumber() < 1) return;
        if (auto* hero = world.FindWithTag(PlayerController::TAG))
            if (auto* player = hero->GetComponent<PlayerController>()) player->SetGodMode(true);
        _phase = "running";
        return;
    }
    // The counter is tested before it is incremented, so the lanes are filled on the first running
    // step and on every 30th step after it.
    if (_stepped % 30 == 0) FillBusyLanes(world);
    // Steps 1 to 30 are dropped and step 31 gives the first sample, so a run of 300 frames ends on
    // running step 330.
    if (++_stepped > WARM_UP_FRAMES) {
        _intervals.push_back(intervalMs);
        _work.push_back(workMs);
    }
    if (static_cast<long long>(_intervals.size()) >= _frames) _phase = "done";
}

engine::Json BrowserBusyWave::Result() const {
    engine::Json result = {{"phase", _phase}, {"frames", _intervals.size()}};
    if (std::strcmp(_phase, "done") == 0) {
        result["intervalMs"] = Summary(_intervals);
        result["workMs"] = Summary(_work);
    }
    return result;
}
