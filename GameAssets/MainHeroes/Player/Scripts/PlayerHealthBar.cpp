/*
 * Redraws the bar after every change of health, so both stay in step.
 */
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"

#include "GameAssets/Common/Scripts/HealthBar3D.h"

#include <algorithm>

void PlayerHealthBar::Setup(float playerMaxHp) {
    _playerMaxHp = playerMaxHp;
    _playerHp = playerMaxHp;
    UpdateBar(1.f);
}

void PlayerHealthBar::IncreaseHp(float value) {
    // The inner max keeps the upper limit from falling below the lower, which clamp forbids. With
    // a maximum of 100, 90 + 20 gives 100.
    _playerHp = std::clamp(_playerHp + value, 0.f, std::max(0.f, _playerMaxHp));
    // A bar set up with no maximum shows empty.
    UpdateBar(_playerMaxHp > 0.f ? _playerHp / _playerMaxHp : 0.f);
}

void PlayerHealthBar::Restore() {
    _playerHp = _playerMaxHp;
    UpdateBar(1.f);
}

void PlayerHealthBar::UpdateBar(float fraction) {
    if (HealthBar3D* bar = _healthBar.Get()) bar->UpdateBar(fraction, false);
}
