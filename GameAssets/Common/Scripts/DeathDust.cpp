#include "GameAssets/Common/Scripts/DeathDust.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

void DeathDust::Update() {
    const Zombie* zombie = _zombie.Get();
    if (zombie == nullptr) {
        _zombie = GetComponent<Zombie>();
        zombie = _zombie.Get();
        if (zombie == nullptr) return;
    }
    const bool dead = zombie->CurrentState() == ZombieState::Death;
    // A body raised again by a necromancer can die a second time.
    if (dead && !_played && _dust)
        GetWorld().Instantiate(_dust, transform().Position() + engine::Vec3(0.f, 0.6f, 0.f),
                               engine::math::Identity());
    _played = dead;
}

void DeathDust::PrefetchFrame(int stage) const {
    if (stage == 0) return;
    // The zombie's reference counts and state, in its first two lines.
    const auto* zombie = static_cast<const char*>(_zombie.Address());
    if (zombie == nullptr) return;
    __builtin_prefetch(zombie);
    __builtin_prefetch(zombie + 64);
}
