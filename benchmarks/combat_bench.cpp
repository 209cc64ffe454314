// One simulated frame of the combat loop: zombies walking the lanes, attacking fences and being shot.
#include "Engine/Core/World.h"
#include "tests/GameAssets/CombatScene.h"

#include <benchmark/benchmark.h>

#include <filesystem>

using namespace combattest;

namespace {

// A fence that never breaks, so attacks go on for the whole run.
class EndlessFence : public PlayerBot {
public:
    void RecieveDamage(float /*value*/) override {}

protected:
    void Death() override {}
};

void BM_CombatFrame(benchmark::State& state) {
    const int zombies = static_cast<int>(state.range(0));
    engine::World world(engine::WorldConfig{.dataDirectory = std::filesystem::temp_directory_path() / "deadlanes-bench"});
    CombatScene scene(world);
    scene.BuildBattlefield();
    // Endless health: the zombies keep walking, attacking and being hit.
    scene.SetZombieTemplate(ZombieValues{.health = 1e12f, .speed = 1.f, .strafe = false});
    for (int lane = 0; lane < 3; ++lane) {
        auto& fence = world.CreateObject("fence");
        fence.SetLayer(FENCE_LAYER);
        fence.transform().SetPosition(CombatScene::LaneStart(lane) + engine::Vec3(0.f, 0.f, 4.f));
        AddBox(fence, engine::Vec3(2.f, 2.f, 0.5f));
        fence.AddComponent<EndlessFence>();
    }
    for (int i = 0; i < zombies; ++i) scene.Spawn(i % 3, 6.f + static_cast<float>(i / 3) * 1.2f);
    // Half a minute in: the front rows attack the fences, the rest walk, the hero fires down its lane.
    for (int i = 0; i < 300; ++i) world.Step(1.f / 60.f);
    for (auto _ : state) world.Step(1.f / 60.f);
    state.counters["zombies"] = static_cast<double>(scene.spawner->AliveCount());
}
BENCHMARK(BM_CombatFrame)->Arg(20)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
