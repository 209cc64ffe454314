#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Template.h"
#include "GameAssets/Prefabs/PrefabContext.h"

#include <memory>

namespace engine {
class GameObject;
class World;
}  // namespace engine
class ZombieBurritoCity;
class ZombieCourierCity;
class ZombieSoldierCity;
class ZombieSummonerCity;

// The special kinds' own parts, from their records in zombies.json ("barrel", "poison", "weapon", "summon").
// Each call fills the kind's fields; a missing record keeps the fallbacks.
class ZombieSpecialParts {
public:
    // The dressed barrel becomes a thrown trigger on the enemy-bullet layer.
    static void AddBarrel(ZombieCourierCity& courier, engine::GameObject& barrel, const engine::Json& record,
                          const GameLayers& layers);
    // A "poison_burst" child that poisons hero and zombies around the body and shows the poison cloud.
    static void AddPoisonBurst(ZombieBurritoCity& burrito, engine::GameObject& root,
                               const engine::Json& record, const art::ArtData& art, const GameLayers& layers);
    // The enemy weapon with its tracer bullets and the muzzle flash at the gun's muzzle (if the look has
    // one); shots and the enemy search start from a "shot_ray" point at the held gun's height, facing the
    // zombie's forward.
    static void AddEnemyWeapon(ZombieSoldierCity& soldier, engine::GameObject& root,
                               engine::GameObject* muzzle, const engine::Json& record,
                               const art::ArtData& art, const GameLayers& layers,
                               std::shared_ptr<const engine::AudioClip> shotClip);
    static void SetMinions(ZombieSummonerCity& summoner, const engine::Json& record);

    // A glowing tracer on the enemy-bullet layer that hurts the first damageable target it meets.
    static engine::Template EnemyBulletTemplate(const engine::Json& weapon, const art::ArtData& art,
                                                int enemyBulletLayer);
    // A named effect of the art, played where it is placed and removed after `seconds`.
    static engine::Template EffectTemplate(const art::ArtData& art, const std::string& effect, float seconds);
};
