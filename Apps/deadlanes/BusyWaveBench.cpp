/*
 * Drives the desktop app through a benchmark: it runs frames until the main menu shows, starts a
 * game, waits for the first wave, then times a fixed number of frames while topping up the
 * zombies. RunUntil handles both waits, and FillBusyLanes keeps the load steady and needs only a
 * world, so another frame loop can call it too. The figures go to stdout, while a wait that fails
 * is reported on stderr.
 */
#include "BusyWaveBench.h"

#include "WindowFigures.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <vector>

namespace {

// Bounded by the wall clock: the benchmark's frames are not paced, so a quick machine runs through its
// frame budget before the splash has had its seconds.
bool RunUntil(engine::sdl::SdlApp& app, const std::function<bool()>& done, std::chrono::seconds limit) {
    // The condition is tested before each frame, so one that already holds costs no frame.
    // RunFrame returning false ends the wait at once as a failure. The last test after the
    // deadline still accepts a condition that the final frame made true.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done()) return true;
        if (!app.RunFrame()) return false;
    }
    return done();
}

constexpr std::chrono::seconds WAIT_LIMIT{60};

}  // namespace

void FillBusyLanes(engine::World& world) {
    auto* spawner = world.FindObjectOfType<ZombieSpawner>();
    auto* lines = world.FindObjectOfType<LineController>();
    // Scenes without a spawner or line controller are left alone, so the call does nothing there.
    if (spawner == nullptr || lines == nullptr) return;
    const ZombieType kinds[] = {ZombieType::Casual,  ZombieType::Fast,    ZombieType::Burrito,
                                ZombieType::Soldier, ZombieType::Courier, ZombieType::Giant};
    // The cap of 40 attempts ends the loop even if the alive count never reaches the buffer size,
    // for example when lanes are skipped below. Skipped lanes use up attempts too.
    for (int i = 0; spawner->AliveCount() < static_cast<std::size_t>(ZombieSpawner::BUFFER_SIZE) && i < 40;
         ++i) {
        const Line* line = lines->GetLineByIndex(i % 3);
        if (line == nullptr || !line->LineEnd) continue;
        // Attempts go round the three lanes, and each full round stands 2.5 units further back
        // along z. Attempt 7 gives lane 1, rank 2, an offset of -5 and the Fast kind. As 6 is a
        // multiple of 3, each lane alternates between two kinds: lane 0 gets Casual and Soldier.
        const int rank = i / 3;
        const engine::Vec3 offset(0.f, 0.f, -2.5f * static_cast<float>(rank));
        spawner->SpawnZombieOfType(kinds[i % 6], line->LineEnd->transform().Position() + offset,
                                   line->LineEnd->transform().Rotation(), line->LineIndex);
    }
}

int RunBusyWaveBenchmark(engine::sdl::SdlApp& app, engine::World& world, long long frames) {
    const auto menuShown = [&] {
        auto* menu = world.FindObjectOfType<MainMenuUI>();
        return menu != nullptr && menu->IsActive();
    };
    if (!RunUntil(app, menuShown, WAIT_LIMIT)) {
        std::fprintf(stderr, "busy wave: the main menu never showed\n");
        return 1;
    }
    auto* controller = world.FindObjectOfType<GameController>();
    if (controller == nullptr) return 1;
    controller->StartGame();
    // Each check looks the session up again, since it may not exist yet in the first frames after
    // StartGame.
    if (!RunUntil(
            app,
            [&] {
                const GameInfo* session = GameInfo::Current(world);
                return session != nullptr && session->WaveNumber() >= 1;
            },
            WAIT_LIMIT)) {
        std::fprintf(stderr, "busy wave: no session started\n");
        return 1;
    }
    // The hero must outlive the whole measurement, or the session could end and the load would
    // change midway.
    if (auto* hero = world.FindWithTag(PlayerController::TAG))
        if (auto* player = hero->GetComponent<PlayerController>()) player->SetGodMode(true);

    std::vector<double> times;
    std::array<double, engine::sdl::FRAME_PASS_NAMES.size()> passes{};
    for (long long i = 0; i < frames; ++i) {
        // The top-up happens before RunFrame, so the first timed frame already has full lanes. If
        // RunFrame returns false the loop stops, and the frames timed so far are still reported.
        if (i % 30 == 0) FillBusyLanes(world);
        if (!app.RunFrame()) break;
        times.push_back(app.LastFrameSeconds() * 1000.0);
        for (std::size_t p = 0; p < passes.size(); ++p) passes[p] += app.Stats().passMilliseconds[p];
    }
    // This also guards the divisions and indexing below, which need at least one sample.
    if (times.empty()) return 1;
    // Sorting loses the frame order but lets the median and p95 be read by index: 300 samples use
    // elements 150 and 285. The fps figure comes from the mean, so 20 ms prints as 50.0.
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (const double t : times) sum += t;
    const double mean = sum / static_cast<double>(times.size());
    const auto& stats = app.Stats();
    std::printf(
        "busy wave frame time at %dx%d: mean %.2f ms, median %.2f ms, p95 %.2f ms (%.1f fps) over %zu "
        "frames\n",
        app.Window().DrawableSize().x, app.Window().DrawableSize().y, mean, times[times.size() / 2],
        times[times.size() * 95 / 100], 1000.0 / mean, times.size());
    // The passes array holds sums over the run, so a zero swap total means no swap time was
    // collected and the line is skipped. Otherwise each sum is divided by the number of timed
    // frames.
    if (passes[static_cast<int>(engine::sdl::FramePass::Swap)] > 0.0) {
        std::printf("mean ms per pass:");
        for (std::size_t p = 0; p < passes.size(); ++p)
            std::printf(" %s %.2f", engine::sdl::FRAME_PASS_NAMES[p],
                        passes[p] / static_cast<double>(times.size()));
        std::printf("\n");
    }
    if (const std::optional<engine::sdl::RenderQuality> quality = app.Quality()) {
        std::printf("scene %dx%d (render scale %.2f), shadows every %d frames, MSAA %dx\n", stats.sceneWidth,
                    stats.sceneHeight, quality->renderScale, quality->shadowUpdateInterval,
                    stats.msaaSamples);
    }
    auto* spawner = world.FindObjectOfType<ZombieSpawner>();
    // These figures are read once after the loop and, unlike the times above, are not averaged
    // over the run.
    std::printf(
        "live zombies %zu, visible renderers %d, triangles %lld (sun's view %lld), particles %d, draw calls "
        "%d, resident %lld kB, %s\n",
        spawner ? spawner->AliveCount() : 0u, stats.visibleRenderers, stats.sceneTriangles,
        stats.shadowTriangles, stats.particles, stats.drawCalls, ResidentKilobytes(),
        app.Window().GlDescription().c_str());
    return 0;
}
