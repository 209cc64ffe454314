#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Subsystem.h"

#include <cstddef>
#include <vector>

namespace engine {

class Animator;
class World;

// Steps every active and enabled animator once per frame with scaled frame time, in the order they were
// enabled. Animators register themselves while enabled.
class AnimationSystem final : public Subsystem {
public:
    int FrameOrder() const override { return ServiceOrder::ANIMATION; }
    explicit AnimationSystem(World& world);

    void Animate(float deltaTime) override;

    void Register(Animator& animator);
    void Unregister(const Animator& animator);
    std::size_t AnimatorCount() const;

private:
    std::vector<Ref<Animator>> _animators;
    bool _needsCompact = false;
};

}  // namespace engine
