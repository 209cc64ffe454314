/*
 * Finds the session's hero and zombie spawner afresh on each call, so callers must check for null.
 */
#include "Apps/autoplay/SceneLookups.h"

#include "Engine/Core/World.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"

PlayerController* FindHero(engine::World& world) {
    engine::GameObject* object = world.FindWithTag(PlayerController::TAG);
    return object ? object->GetComponent<PlayerController>() : nullptr;
}

// The search by type runs only when no object carries the tag.
ZombieSpawner* FindSpawner(engine::World& world) {
    engine::GameObject* object = world.FindWithTag(ZombieSpawner::TAG);
    return object ? object->GetComponent<ZombieSpawner>() : world.FindObjectOfType<ZombieSpawner>();
}
