// Simulation cost of one 60 Hz frame with 20, 100, 300 and 1,000 live zombies. The zombies are placed the way
// the cheat panel places them (the spawner's SpawnZombieOfType at the lanes' far ends, spread along them) in
// a session started through the main menu of the real scenes. While the game's scenes cannot start a
// session the benchmark runs on the code-built battlefield of the combat tests, and says so in its label.
// The hero is made immortal and holds its fire (the cheat panel's god mode and shooting switch), so the
// number of zombies stays what it is meant to be.
#include "Apps/autoplay/AutoPlayer.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"
#include "tests/GameAssets/CombatFixture.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

constexpr ZombieType KINDS[] = {ZombieType::Casual,  ZombieType::Fast,    ZombieType::Giant,
                                ZombieType::Courier, ZombieType::Burrito, ZombieType::Soldier,
                                ZombieType::Healer};

// What the benchmark needs of a running game.
struct Field {
    std::string Label;
    engine::World* World = nullptr;
    std::function<void()> Step;
    ZombieSpawner* Spawner = nullptr;
    LineController* Lines = nullptr;
    PlayerController* Hero = nullptr;
};

Field* g_field = nullptr;

// Ten seconds of play for every count: the zombies walk on while measured, so a time-bound run would
// measure a faster build further into the walk, with the crowd denser at the barricades.
constexpr int FRAMES_MEASURED = 600;

void FillTo(Field& field, std::size_t count) {
    int placed = 0;
    while (field.Spawner->AliveCount() < count) {
        const int lane = placed % (field.Lines->MaxIndex() + 1);
        const Line* line = field.Lines->GetLineByIndex(lane);
        if (!line || !line->LineEnd || !line->LineStart) return;
        const engine::Vec3 end = line->LineEnd->transform().Position();
        const engine::Vec3 start = line->LineStart->transform().Position();
        const float along = 0.35f + 0.6f * static_cast<float>((placed * 37) % 100) / 100.f;
        const ZombieType kind = KINDS[placed % std::size(KINDS)];
        ++placed;
        if (!field.Spawner->SpawnZombieOfType(kind, start + (end - start) * along,
                                              line->LineEnd->transform().Rotation(), lane))
            if (placed > static_cast<int>(count) * 4) return;
    }
}

void BM_SimulationFrame(benchmark::State& state) {
    Field& field = *g_field;
    const auto count = static_cast<std::size_t>(state.range(0));
    field.Hero->SetGodMode(true);
    field.Hero->SetShootingDisabled(true);
    FillTo(field, count);
    for (int i = 0; i < 10; ++i) field.Step();
    for (auto _ : state) field.Step();
    // Zombies alive at the end; mines and the like may have taken a few.
    const auto alive = static_cast<double>(field.Spawner->AliveCount());
    state.counters["zombies"] = alive;
    // Seconds of a frame per live zombie: flat from 20 to 1,000 when a zombie costs what it weighs.
    state.counters["per_zombie"] = benchmark::Counter(
        alive, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(field.Label);
}

void RegisterAndRun() {
    for (const int count : {20, 100, 300, 1000})
        benchmark::RegisterBenchmark("BM_SimulationFrame", BM_SimulationFrame)
            ->Arg(count)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(FRAMES_MEASURED);
    benchmark::RunSpecifiedBenchmarks();
}

// The real scenes: a session started with the start button.
bool RunOnRealScenes() {
    PlayOptions options;
    options.Strategy = "idle";
    options.FreshProfile = true;
    options.MenuTimeoutFrames = 60 * 30;
    AutoPlayer player(options);
    if (!player.WaitForMainMenu() || !player.StartSession()) return false;
    engine::World& world = player.World();
    Field field{"game scenes",
                &world,
                [&player] { player.Backend().StepFrame(); },
                world.FindObjectOfType<ZombieSpawner>(),
                world.FindObjectOfType<LineController>(),
                world.FindObjectOfType<PlayerController>()};
    if (!field.Spawner || !field.Lines || !field.Hero) return false;
    field.Spawner->StopSpawn();
    g_field = &field;
    RegisterAndRun();
    g_field = nullptr;
    return true;
}

class CodeBuiltBattlefield : public combattest::CombatTest {};

TEST_F(CodeBuiltBattlefield, Simulation) {
    BuildBattlefield();
    Field field{"code-built battlefield (the game scenes start no session yet)",
                &world,
                [this] { backend.StepFrame(); },
                spawner,
                lines,
                hero};
    g_field = &field;
    RegisterAndRun();
    g_field = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (RunOnRealScenes()) return 0;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
