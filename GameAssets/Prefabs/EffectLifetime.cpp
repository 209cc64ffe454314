/*
 * Waits in a coroutine begun at Start, then destroys the whole object, not just this component.
 */
#include "GameAssets/Prefabs/EffectLifetime.h"

#include "Engine/Core/GameObject.h"

void EffectLifetime::Start() {
    StartCoroutine(RemoveLater());
}

engine::Routine EffectLifetime::RemoveLater() {
    co_await engine::WaitForSeconds{Seconds};
    gameObject().Destroy();
}
