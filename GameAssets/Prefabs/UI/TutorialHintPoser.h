#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/Object.h"

#include <array>

namespace engine {
class Animator;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// Poses the tutorial overlay from its animator: shows the picture group of the lesson state that plays
// and moves the fingertip through the gesture (a sideways swipe, an upward swipe, two taps) along the
// state's clip time.
class TutorialHintPoser : public engine::Component {
public:
    static constexpr const char* MOVEMENT_STATE = "Movement";
    static constexpr const char* GRENADE_STATE = "Grenade";
    static constexpr const char* RAGE_STATE = "Rage";
    static constexpr const char* IDLE_STATE = "Idle";

    engine::Ref<engine::Animator> Animator;
    // Movement, grenade and rage pictures, in that order.
    std::array<engine::Ref<engine::GameObject>, 3> Lessons;
    engine::Ref<engine::RectTransform> Touch;
    engine::Ref<engine::Image> TouchImage;
    // Canvas units the fingertip travels in a swipe.
    float Travel = 190.f;

    void LateUpdate() override;

    // The fingertip's offset from its rest point, size factor and alpha at `phase` (0..1) of a lesson (1..3).
    struct TouchPose {
        engine::Vec2 Offset{0.f};
        float Scale = 1.f;
        float Alpha = 1.f;
    };
    static TouchPose PoseFor(int lesson, float phase, float travel);

private:
    engine::Vec2 _touchSize{0.f};
    bool _sizeKnown = false;
};
