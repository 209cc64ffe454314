/*
 * Starts a coroutine that waits Seconds of game time, then destroys the object.
 */
#include "GameAssets/Prefabs/Hero/FxLifetime.h"

#include "Engine/Core/GameObject.h"

void FxLifetime::Start() {
    StartCoroutine(RemoveLater());
}

engine::Routine FxLifetime::RemoveLater() {
    co_await engine::WaitForSeconds{Seconds};
    gameObject().Destroy();
}
