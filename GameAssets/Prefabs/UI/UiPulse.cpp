/*
 * Swells an element's size and lifts it along one sine wave. Update works from the size and
 * position Start stored, so the changes do not add up from frame to frame.
 */
#include "GameAssets/Prefabs/UI/UiPulse.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"

#include <cmath>
#include <numbers>

void UiPulse::Start() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    _baseSize = rect->SizeDelta;
    _basePosition = rect->AnchoredPosition;
    _started = true;
}

void UiPulse::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!_started || rect == nullptr) return;
    const double t = FollowsGameTime ? GetWorld().Time().Time() : GetWorld().Time().UnscaledTime();
    // Shifts the sine from -1..1 to 0..1, so with Amount 0.08 the size factor runs from 1 to 1.08.
    const float wave = 0.5f + 0.5f * static_cast<float>(std::sin(t * 2.0 * std::numbers::pi * Frequency));
    rect->SizeDelta = _baseSize * (1.f + Amount * wave);
    rect->AnchoredPosition = _basePosition + engine::Vec2{0.f, Bob * wave};
}
