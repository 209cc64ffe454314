/*
 * Shakes its own element sideways around a remembered rest position and plays a sound. The age
 * doubles as the state: below SHAKE_TIME a shake is running.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/DeniedShake.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"

#include <cmath>
#include <numbers>

float DeniedShake::OffsetAt(float t) {
    if (t < 0.f || t >= SHAKE_TIME) return 0.f;
    const float fade = 1.f - t / SHAKE_TIME;
    // Four full swings under a linear fade. The first peak, at 1/16 of the time, is about 9 * 0.94
    // = 8.4 units.
    return AMPLITUDE * fade * std::sin(t / SHAKE_TIME * 4.f * 2.f * std::numbers::pi_v<float>);
}

void DeniedShake::Play() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    // A repeated press in mid-shake keeps the old rest position; reading it again would make the
    // shifted position permanent.
    if (!Shaking()) _rest = rect->AnchoredPosition;
    _age = 0.f;
    if (Sound)
        GameSFXManager::Instance(GetWorld()).Play2DSound(std::const_pointer_cast<engine::AudioClip>(Sound));
}

void DeniedShake::Update() {
    if (!Shaking()) return;
    auto* rect = GetComponent<engine::RectTransform>();
    if (rect == nullptr) return;
    _age += Time().UnscaledDeltaTime();
    // The step that passes SHAKE_TIME gets offset 0, so the element lands exactly on its rest
    // position.
    rect->AnchoredPosition = _rest + engine::Vec2(OffsetAt(_age), 0.f);
}

void DeniedShake::OnDisable() {
    Settle();
}

void DeniedShake::Settle() {
    if (!Shaking()) return;
    _age = SHAKE_TIME;
    if (auto* rect = GetComponent<engine::RectTransform>()) rect->AnchoredPosition = _rest;
}
