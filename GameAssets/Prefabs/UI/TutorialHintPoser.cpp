/*
 * Turns the animator's current state and clip time into the look of the tutorial hint. LateUpdate
 * maps the state name to a lesson number, switches the picture groups, and passes clip time over
 * clip length to PoseFor as the phase. PoseFor is a pure function; LateUpdate writes its result to
 * the fingertip's rect and image.
 */
#include "GameAssets/Prefabs/UI/TutorialHintPoser.h"

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace {

float Ease(float t) {
    t = std::clamp(t, 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

// 1 in the middle of a stroke, fading in and out at its ends.
float StrokeAlpha(float t) {
    return std::clamp(std::min(t, 1.f - t) * 6.f, 0.f, 1.f);
}

int LessonOf(const std::string& state) {
    if (state == TutorialHintPoser::MOVEMENT_STATE) return 1;
    if (state == TutorialHintPoser::GRENADE_STATE) return 2;
    if (state == TutorialHintPoser::RAGE_STATE) return 3;
    return 0;
}

}  // namespace

TutorialHintPoser::TouchPose TutorialHintPoser::PoseFor(int lesson, float phase, float travel) {
    // Keeps the fraction alone, so clip time past the length repeats the gesture: 2.25 becomes
    // 0.25, and exactly 1 becomes 0.
    phase = phase - std::floor(phase);
    TouchPose pose;
    switch (lesson) {
        case 1: {
            // Left in the first half, right in the second, each from the middle.
            const bool left = phase < 0.5f;
            const float t = left ? phase * 2.f : phase * 2.f - 1.f;
            pose.Offset = {(left ? -1.f : 1.f) * travel * Ease(t), 0.f};
            pose.Alpha = StrokeAlpha(t);
            break;
        }
        case 2:
            // The stroke is centred on the rest point: a travel of 190 runs from -85.5 to 85.5.
            pose.Offset = {0.f, -travel * 0.45f + travel * 0.9f * Ease(phase)};
            pose.Alpha = StrokeAlpha(phase);
            break;
        case 3: {
            // Two taps: the fingertip shrinks as it presses.
            const auto tap = [phase](float at) { return std::max(0.f, 1.f - std::abs(phase - at) * 10.f); };
            // Each tap lasts 0.1 of the phase either side of its peak, so the two don't overlap;
            // the scale bottoms out at 0.7.
            pose.Scale = 1.f - 0.3f * std::max(tap(0.2f), tap(0.45f));
            pose.Alpha = phase < 0.75f ? 1.f : std::clamp((1.f - phase) * 8.f, 0.f, 1.f);
            break;
        }
        default:
            pose.Alpha = 0.f;
            break;
    }
    return pose;
}

void TutorialHintPoser::LateUpdate() {
    const engine::Animator* animator = Animator.Get();
    const int lesson = animator != nullptr ? LessonOf(animator->CurrentStateName()) : 0;
    // Lesson numbers start at 1, so lesson 0 (no animator or another state) switches every group
    // off.
    for (std::size_t i = 0; i < Lessons.size(); ++i)
        if (engine::GameObject* group = Lessons[i].Get()) group->SetActive(static_cast<int>(i) + 1 == lesson);

    engine::RectTransform* touch = Touch.Get();
    if (touch == nullptr) return;
    // The size is read once, before the first scaling below overwrites it; reading it again each
    // frame would compound the shrink of a tap.
    if (!_sizeKnown) {
        _touchSize = touch->SizeDelta;
        _sizeKnown = true;
    }
    const engine::AnimationClip* clip = animator != nullptr ? animator->CurrentClip() : nullptr;
    const float length = clip != nullptr ? clip->Length() : 0.f;
    const float phase = length > 0.f ? animator->ClipTime() / length : 0.f;
    const TouchPose pose = PoseFor(lesson, phase, Travel);
    touch->AnchoredPosition = pose.Offset;
    touch->SizeDelta = _touchSize * pose.Scale;
    if (engine::Image* image = TouchImage.Get()) image->Color.a = pose.Alpha;
}
