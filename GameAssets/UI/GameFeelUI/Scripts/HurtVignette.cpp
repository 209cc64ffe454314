/*
 * Turns the hero's health into the opacity of one edge image, frame by frame. Each drop since the
 * last frame raises a pulse that then fades, while low health runs a looping beat clock that
 * drives both the glow and the sound. The stronger of the two is shown, and leaving play clears
 * the memory of both.
 */
#include "GameAssets/UI/GameFeelUI/Scripts/HurtVignette.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Image.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/Scripts/Management/GameSFXManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"

#include <algorithm>
#include <cmath>

void HurtVignette::SetSceneRefs(const SceneRefs& refs) {
    _edge = refs.Edge;
    _hud = refs.Hud;
    _heartbeat = refs.Heartbeat;
}

float HurtVignette::PulseFor(float lost, float maximum) {
    if (lost <= 0.f || maximum <= 0.f) return 0.f;
    // Losing 10 of 100 gives 0.4 + 0.18 = 0.58; the clamp reaches 1 at a third of the bar.
    return std::clamp(0.4f + 1.8f * lost / maximum, 0.4f, 1.f);
}

PlayerHealthBar* HurtVignette::Health() {
    if (!_health) {
        if (engine::GameObject* hero = GetWorld().FindWithTag("Player"))
            _health = hero->GetComponent<PlayerHealthBar>();
    }
    return _health.Get();
}

void HurtVignette::Update() {
    engine::Image* edge = _edge.Get();
    if (edge == nullptr) return;
    const ControlButtonUI* hud = _hud.Get();
    PlayerHealthBar* health = Health();
    const bool playing = hud != nullptr && hud->IsActive() && health != nullptr && health->MaxHealth() > 0.f;
    const float dt = Time().DeltaTime();
    float target = 0.f;
    if (playing) {
        const float hp = health->CurrentHealth();
        const float max = health->MaxHealth();
        // A negative last value means no reading yet, so the first frame of play only records the
        // health. A weaker hit never lowers a pulse that is still strong.
        if (_lastHealth >= 0.f && hp < _lastHealth)
            _pulse = std::max(_pulse, PulseFor(_lastHealth - hp, max));
        _lastHealth = hp;
        // A full pulse fades out in about 0.56 s.
        _pulse = std::max(0.f, _pulse - dt * 1.8f);
        float beat = 0.f;
        if (hp > 0.f && hp / max < LOW_HEALTH) {
            // The clock stands at exactly 0 for one moving frame per beat, which plays the sound
            // once. Without the dt check, a game frozen at that point would replay it every frame.
            if (_beatClock <= 0.f && dt > 0.f && _heartbeat)
                GameSFXManager::Instance(GetWorld())
                    .Play2DSound(std::const_pointer_cast<engine::AudioClip>(_heartbeat));
            _beatClock += dt;
            if (_beatClock >= BEAT_INTERVAL) _beatClock = 0.f;
            // Two quick thumps per beat, like a heart.
            const float t = _beatClock / BEAT_INTERVAL;
            // Over a floor of 0.3, one thump peaks at the start of the beat (about 0.70) and a
            // weaker one at 22% of it (about 0.57).
            beat = 0.3f + 0.4f * std::exp(-t * 14.f) + 0.25f * std::exp(-std::abs(t - 0.22f) * 20.f);
        } else {
            _beatClock = 0.f;
        }
        target = std::max(_pulse * 0.85f, beat);
    } else {
        // Forgets the old health, so a new hero with less of it does not look like a hit.
        _lastHealth = -1.f;
        _pulse = 0.f;
        _beatClock = 0.f;
    }
    _shown = target;
    edge->Color.a = target;
    edge->gameObject().SetActive(target > 0.001f);
}
