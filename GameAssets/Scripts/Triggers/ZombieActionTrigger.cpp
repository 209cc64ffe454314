/*
 * Passes the configured state to the Zombie component found on the entering collider's own object,
 * and ignores other colliders.
 */
#include "GameAssets/Scripts/Triggers/ZombieActionTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Collider.h"
#include "GameAssets/Zombies/Common/Scripts/Zombie.h"

void ZombieActionTrigger::OnTriggerEnter(engine::Collider& other) {
    if (Zombie* zombie = other.gameObject().GetComponent<Zombie>()) zombie->ProcessState(_zombieAction);
}
