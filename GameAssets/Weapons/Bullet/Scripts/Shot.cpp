/*
 * Activates the live pellets in its list, the first toward the aim and the rest turned by random
 * angles to alternating sides. Each pellet reports its end to the root, which drops it from the
 * list and destroys itself once the list is empty.
 */
#include "GameAssets/Weapons/Bullet/Scripts/Shot.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

#include <algorithm>

void Shot::Activate(engine::GameObject* owner, float force, float damage, std::optional<engine::Vec3> aim,
                    float /*offsetY*/, bool /*enemyBullet*/, bool /*isCritical*/) {
    // A copy: a pellet that ends at once removes itself from the list.
    const std::vector<engine::Ref<Bullet>> pellets = _bullets;
    for (std::size_t i = 0; i < pellets.size(); ++i) {
        Bullet* pellet = pellets[i].Get();
        if (pellet == nullptr) continue;
        pellet->OnDestroyed = [this](Bullet& done) { OnBulletDestroy(done); };
        if (i == 0) {
            pellet->Activate(owner, force, damage, aim, 2.f, false, false);
        } else {
            const float angle = GetWorld().Random().Range(1.f, _maxAngle);
            // Pellet 1 turns by plus its angle, pellet 2 by minus its own. The rotation must come
            // before Activate, which without an aim takes its direction from Forward.
            pellet->transform().SetRotation(engine::math::Euler(0.f, i % 2 == 1 ? angle : -angle, 0.f));
            pellet->Activate(owner, force, damage, std::nullopt, 2.f, false, false);
        }
    }
}

void Shot::OnBulletDestroy(Bullet& bullet) {
    std::erase_if(_bullets, [&bullet](const engine::Ref<Bullet>& pellet) {
        return pellet.Get() == &bullet || pellet.Get() == nullptr;
    });
    if (_bullets.empty()) gameObject().Destroy();
}
