/*
 * Spawns the burst effect, poisons the effect processors found in a sphere, shakes the hero's
 * camera and leaves a mark at ground level.
 */
#include "GameAssets/Zombies/City/BurritoCity/Scripts/PoisonExplosion.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/PhysicsWorld.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/ActiveEffects/EffectProcessor.h"

void PoisonExplosion::PoisonExplode(float value, float duration) {
    engine::World& world = GetWorld();
    const engine::Vec3 position = transform().Position();
    if (_explosionFx) world.Instantiate(_explosionFx, position, engine::math::Identity());
    // Targets are gathered as references before any is poisoned, so one that is destroyed while
    // another takes its effect is skipped by the null check below.
    std::vector<engine::Ref<EffectProcessor>> poisoned;
    for (engine::Collider* collider :
         world.Service<engine::PhysicsWorld>().OverlapSphere(position, _explosionRadius, _enemyLayer))
        if (EffectProcessor* processor = collider->gameObject().GetComponent<EffectProcessor>())
            poisoned.emplace_back(processor);
    for (const engine::Ref<EffectProcessor>& processor : poisoned)
        if (EffectProcessor* target = processor.Get())
            target->AddEffect(ActiveEffect(EffectType::Posion, duration, value));
    // The shake does not depend on distance: a hero outside the radius feels it too.
    if (engine::GameObject* hero = world.FindWithTag(PlayerController::TAG))
        if (PlayerController* player = hero->GetComponent<PlayerController>())
            player->ShakeCamera(SHAKE_TIME);
    // The mark ignores the burst's height: a burst at (3, 1.2, 8) over ground at 0 leaves it at
    // (3, 0.05, 8).
    if (_explosionHole)
        world.Instantiate(_explosionHole, engine::Vec3(position.x, _groundHeight + 0.05f, position.z),
                          engine::math::Identity());
}
