/*
 * Runs the spike fence's health and keeps its looks in step with it. Setup, damage and repair each
 * change _currentHealth first and then call UpdateLook, which derives the visible model, the
 * collider state and the break effect from it. The health bar is updated separately, next to each
 * change.
 */
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Barricades/Common/Scripts/DamageLooks.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerShieldController.h"

#include <algorithm>

void SpikesBarricadePart::Setup(int /*lineIndex*/) {
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->Setup(_barricadeHealth);
    _hitFx = GetComponent<HitFx>();
    _collider = GetComponent<engine::Collider>();
    _currentHealth = _barricadeHealth;
    ShowHealthBar(true);
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->Restore();
    UpdateLook();
}

void SpikesBarricadePart::ShowHealthBar(bool visible) const {
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->gameObject().SetActive(visible);
}

// Shows the first model whose threshold the health ratio exceeds. The bounds are strict, so 75 of
// 100 gives 0.75 and shows _barricade_75, while 10 of 100 shows _barricade_25.
void SpikesBarricadePart::UpdateLook() {
    engine::Collider* collider = _collider.Get();
    // Switched on first so that a fence repaired from 0 gets its collider back; the last branch
    // turns it off again.
    if (collider != nullptr) collider->SetEnabled(true);
    const DamageLooks looks{_barricade_100, _barricade_75, _barricade_50, _barricade_25};
    looks.HideAll();
    const float ratio = _barricadeHealth > 0.f ? _currentHealth / _barricadeHealth : 0.f;
    if (ratio > 0.75f) {
        DamageLooks::Show(_barricade_100);
    } else if (ratio > 0.5f) {
        DamageLooks::Show(_barricade_75);
    } else if (ratio > 0.25f) {
        DamageLooks::Show(_barricade_50);
    } else if (_currentHealth > 0.f) {
        DamageLooks::Show(_barricade_25);
    } else {
        ShowHealthBar(false);
        if (collider != nullptr) collider->SetEnabled(false);
        if (engine::ParticleSystem* fx = _breakParticles.Get()) fx->Play();
    }
}

void SpikesBarricadePart::RecieveDamage(float value) {
    // An active shield swallows the whole call, healing included, since negative values come this
    // way too.
    if (const PlayerShieldController* shield = _shieldController.Get();
        shield != nullptr && shield->ShieldIsActive())
        return;
    _currentHealth -= value;
    if (engine::ParticleSystem* fx = _damageFx.Get()) fx->Play();
    // Caps healing: 90 of 100 with a value of -20 gives 110, cut to 100. There is no lower cap, so
    // health can fall below 0.
    _currentHealth = std::min(_currentHealth, _barricadeHealth);
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->IncreaseHp(-value);
    UpdateLook();
}

void SpikesBarricadePart::Reset() {
    // UpdateLook can only hide the bar, so it has to be shown again here after a break.
    ShowHealthBar(true);
    if (engine::ParticleSystem* fx = _restoreParticles.Get()) fx->Play();
    _currentHealth = _barricadeHealth;
    if (PlayerHealthBar* bar = _healthBar.Get()) bar->Restore();
    UpdateLook();
}
