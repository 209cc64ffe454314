#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"

namespace engine {
class World;
}

namespace demo {

using engine::Component;
using engine::Vec3;
using engine::World;

struct DemoSceneOptions {
    int litObjects = 140;      // shapes on the ground, the lanes' props included
    int particleBudget = 160;  // particles alive at once, roughly
    bool movingCamera = true;
};

// A small scene that shows what the renderer does: lit shapes on a ground plane, shadows, fog, sky,
// glowing objects, particles, a 3D label and a fill bar. Used by the game program's
// demonstration mode and by the frame-time benchmark.
class DemoScene {
public:
    static void Build(World& world, const DemoSceneOptions& options = {});
};

// Swings the camera slowly from side to side while looking at a point.
class DemoCameraSway : public Component {
public:
    DemoCameraSway(const Vec3& basePosition, const Vec3& target) : _base(basePosition), _target(target) {}
    void Update() override;

private:
    Vec3 _base;
    Vec3 _target;
    float _time = 0.f;
};

// Plays a particle effect on the same object every `interval` seconds.
class DemoRepeatEffect : public Component {
public:
    explicit DemoRepeatEffect(float interval) : _interval(interval) {}
    void Update() override;

private:
    float _interval;
    float _elapsed = 0.f;
};

}  // namespace demo
