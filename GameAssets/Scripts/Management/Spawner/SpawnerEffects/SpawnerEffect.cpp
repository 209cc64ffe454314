/*
 * Each Activate stops the pending wait and starts a new coroutine, which sleeps for the duration
 * and then hands the effect to the action.
 */
#include "GameAssets/Scripts/Management/Spawner/SpawnerEffects/SpawnerEffect.h"

void SpawnerEffect::Activate(float duration, Action action) {
    _effectRoutine.Stop();
    _effectRoutine = StartCoroutine(ActivateEffect(duration, std::move(action)));
}

engine::Routine SpawnerEffect::ActivateEffect(float duration, Action action) {
    co_await engine::WaitForSeconds{duration};
    if (action) action(*this);
}
