// Cost of one physics step with a crowd of zombies: each iteration moves the zombies, runs the queries and
// steps the physics world once.
#include "Engine/Core/World.h"
#include "Engine/Physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

using namespace engine;

namespace {

constexpr int ZOMBIE_LAYER = 8;
constexpr int COLUMNS = 10;
constexpr float SPACING = 2.f;
constexpr float STEP = 0.02f;

// Walking zombies (kinematic bodies with capsules, 300 by default) on a grid ten wide and two units apart,
// walking towards z = 0 through 30 trigger volumes; the field wraps around.
class Crowd {
public:
    World world{
        WorldConfig{.dataDirectory = std::filesystem::temp_directory_path() / "deadlanes_physics_bench"}};
    PhysicsWorld& physics = world.Service<PhysicsWorld>();
    std::vector<GameObject*> zombies;
    const float fieldLength;

    explicit Crowd(int count = 300) : fieldLength(static_cast<float>(count / COLUMNS) * SPACING) {
        for (int row = 0; row < count / COLUMNS; ++row) {
            for (int column = 0; column < COLUMNS; ++column) {
                GameObject& zombie = world.CreateObject("zombie");
                zombie.SetLayer(ZOMBIE_LAYER);
                zombie.transform().SetPosition(Vec3(Column(column), 0.f, row * SPACING + 0.37f * column));
                zombie.AddComponent<Rigidbody>().SetIsKinematic(true);
                auto& capsule = zombie.AddComponent<CapsuleCollider>();
                capsule.SetRadius(0.4f);
                capsule.SetCenter(Vec3(0.f, 1.f, 0.f));
                zombies.push_back(&zombie);
            }
        }
        for (int i = 0; i < 30; ++i) {
            GameObject& volume = world.CreateObject("trigger");
            volume.transform().SetPosition(Vec3(Column(i % COLUMNS), 1.f, 6.f * (i / COLUMNS) + 10.f));
            auto& box = volume.AddComponent<BoxCollider>();
            box.SetSize(Vec3(1.5f, 2.f, 1.f));
            box.SetIsTrigger(true);
        }
    }
    static float Column(int i) { return (static_cast<float>(i % COLUMNS) - 4.5f) * SPACING; }

    void Walk(GameObject& zombie) {
        Vec3 position = zombie.transform().Position();
        position.z -= 2.f * STEP;
        if (position.z < 0.f) position.z += fieldLength;
        zombie.transform().SetPosition(position);
    }
};

void BM_StepWith300MovingCollidersAnd1000Raycasts(benchmark::State& state) {
    Crowd crowd;
    int hits = 0;
    for (auto _ : state) {
        for (GameObject* zombie : crowd.zombies) crowd.Walk(*zombie);
        for (int ray = 0; ray < 1000; ++ray) {
            RaycastHit hit;
            const Vec3 origin(Crowd::Column(ray) + 0.05f * (ray % 9), 1.f, -1.f);
            if (crowd.physics.Raycast(origin, math::Forward, 25.f, LayerBit(ZOMBIE_LAYER), hit)) ++hits;
        }
        crowd.physics.PhysicsStep(STEP);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_StepWith300MovingCollidersAnd1000Raycasts)->Unit(benchmark::kMicrosecond);

// The zombies' own pattern: each moves, then box-casts ahead of itself, so every query sees a changed scene.
void MoveEachThenBoxCast(benchmark::State& state, Crowd& crowd) {
    int hits = 0;
    for (auto _ : state) {
        for (GameObject* zombie : crowd.zombies) {
            crowd.Walk(*zombie);
            RaycastHit hit;
            const Vec3 from = zombie->transform().Position() + Vec3(0.f, 1.f, 0.f);
            if (crowd.physics.BoxCast(from, Vec3(1.f), -math::Forward, math::Identity(), 1.5f, LayerBit(3),
                                      hit))
                ++hits;
        }
        crowd.physics.PhysicsStep(STEP);
    }
    benchmark::DoNotOptimize(hits);
}

void BM_StepWith300ZombiesEachMovingThenBoxCasting(benchmark::State& state) {
    Crowd crowd;
    MoveEachThenBoxCast(state, crowd);
}
BENCHMARK(BM_StepWith300ZombiesEachMovingThenBoxCasting)->Unit(benchmark::kMicrosecond);

// The same pattern for crowds of growing size: the time per zombie should stay flat.
void BM_ZombiesEachMovingThenBoxCasting(benchmark::State& state) {
    Crowd crowd(static_cast<int>(state.range(0)));
    MoveEachThenBoxCast(state, crowd);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ZombiesEachMovingThenBoxCasting)->Arg(50)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

void BM_StepOnly(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        for (GameObject* zombie : crowd.zombies) crowd.Walk(*zombie);
        crowd.physics.PhysicsStep(STEP);
    }
}
BENCHMARK(BM_StepOnly)->Unit(benchmark::kMicrosecond);

// A crowd mostly at rest, as at the barricades: one zombie in ten walks, the others keep still.
void BM_StepWithMostOfTheCrowdStill(benchmark::State& state) {
    Crowd crowd;
    for (auto _ : state) {
        for (std::size_t i = 0; i < crowd.zombies.size(); i += 10) crowd.Walk(*crowd.zombies[i]);
        crowd.physics.PhysicsStep(STEP);
    }
}
BENCHMARK(BM_StepWithMostOfTheCrowdStill)->Unit(benchmark::kMicrosecond);

}  // namespace
