#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

class HealthBar3D;

// A health value kept within 0..maximum and shown as a fraction on a 3D bar.
class PlayerHealthBar : public engine::Component {
public:
    engine::Ref<HealthBar3D> _healthBar;

    void Setup(float playerMaxHp);
    void IncreaseHp(float value);
    void Restore();

    bool HpIsFull() const { return _playerHp == _playerMaxHp; }
    float PlayerHealth() const { return _playerHp; }
    float CurrentHealth() const { return _playerHp; }
    float MaxHealth() const { return _playerMaxHp; }

private:
    void UpdateBar(float fraction);

    float _playerMaxHp = 0.f;
    float _playerHp = 0.f;
};
