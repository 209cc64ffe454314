/*
 * Carries out one blast in a fixed order: effect, damage, camera shake, ground mark. The zombies
 * are gathered in full before the first one is damaged, so the results of a death can't disturb
 * the search.
 */
#include "GameAssets/Common/Scripts/Explosion.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

void Explosion::Explode(float damage, engine::LayerMask mask) {
    engine::World& world = GetWorld();
    const engine::Vec3 position = transform().Position();
    if (_explosionFx) world.Instantiate(_explosionFx, position, engine::math::Identity());

    std::vector<engine::Ref<Zombie>> hits;
    for (engine::Collider* collider :
         world.Service<engine::PhysicsWorld>().OverlapSphere(position, _explosionRadius, mask))
        if (Zombie* zombie = collider->gameObject().GetComponent<Zombie>()) hits.emplace_back(zombie);
    // A death may destroy other objects; the references tell which zombies are still there.
    for (const engine::Ref<Zombie>& zombie : hits)
        if (Zombie* target = zombie.Get()) target->RecieveDamage(damage, true);

    // The shake is skipped when no hero is found or the hero has no controller.
    if (engine::GameObject* hero = world.FindWithTag(PlayerController::TAG))
        if (PlayerController* player = hero->GetComponent<PlayerController>())
            player->ShakeCamera(SHAKE_TIME);

    // Takes x and z from the blast but its height from the ground: with _groundHeight 0 the mark
    // lies at 0.05, just clear of the surface, however high the blast was.
    if (_explosionHole)
        world.Instantiate(_explosionHole, engine::Vec3(position.x, _groundHeight + 0.05f, position.z),
                          engine::math::Identity());
}
