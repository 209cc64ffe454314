/*
 * Runs a sandbag wall that shields one position and changes its look as health drops. Setup
 * restores full health and finds the hero, RecieveDamage sends each hit to the hero or the wall,
 * and Death removes the wall from view and collision.
 */
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/ParticleSystem.h"
#include "GameAssets/Barricades/Common/Scripts/DamageLooks.h"
#include "GameAssets/Common/Scripts/HitFx.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void PlayerSandbagsBarricadePart::Setup(int lineIndex) {
    _hitFx = GetComponent<HitFx>();
    _index = lineIndex;
    _currentHealth = _barricadeHealth;
    if (engine::GameObject* hero = GetWorld().FindWithTag(PlayerController::TAG))
        _player = hero->GetComponent<PlayerController>();
    UpdateLook();
}

void PlayerSandbagsBarricadePart::UpdateLook() {
    const DamageLooks looks{_barricade_100, _barricade_75, _barricade_50, _barricade_25};
    looks.HideAll();
    // The bounds are strict: with 200 full health, exactly 150 already shows _barricade_75.
    if (_currentHealth > 0.75f * _barricadeHealth) {
        DamageLooks::Show(_barricade_100);
    } else if (_currentHealth > 0.5f * _barricadeHealth) {
        DamageLooks::Show(_barricade_75);
    } else if (_currentHealth > 0.25f * _barricadeHealth) {
        DamageLooks::Show(_barricade_50);
    } else {
        DamageLooks::Show(_barricade_25);
    }
}

void PlayerSandbagsBarricadePart::RecieveDamage(float value) {
    // A living hero at this index takes the whole hit, and the wall loses nothing.
    if (PlayerController* hero = _player.Get();
        hero != nullptr && hero->CurrentPositionIndex() == _index && !hero->IsDead()) {
        hero->RecieveDamage(value);
        return;
    }
    if (engine::ParticleSystem* fx = _damageFx.Get()) fx->Play();
    // The cap matters for negative values, which heal: 90 of 100 with a value of -20 ends at 100,
    // not 110.
    _currentHealth = std::min(_currentHealth - value, _barricadeHealth);
    UpdateLook();
    // Death must follow UpdateLook, which still shows _barricade_25 at zero health; Death then
    // hides it.
    if (_currentHealth <= 0.f) Death();
}

void PlayerSandbagsBarricadePart::Death() {
    const DamageLooks looks{_barricade_100, _barricade_75, _barricade_50, _barricade_25};
    looks.HideAll();
    if (engine::ParticleSystem* fx = _breakFx.Get()) fx->Play();
    if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
}
