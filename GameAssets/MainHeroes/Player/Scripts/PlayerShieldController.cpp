/*
 * Runs the shield as a single timed coroutine.
 */
#include "GameAssets/MainHeroes/Player/Scripts/PlayerShieldController.h"

#include "Engine/Core/GameObject.h"

void PlayerShieldController::ActivateShield(float timeOut) {
    // Otherwise an old run with 3 seconds left would switch off a new shield of 10 seconds after
    // 3.
    _shieldRoutine.Stop();
    _shieldRoutine = StartCoroutine(ShieldTimeout(timeOut));
}

engine::Routine PlayerShieldController::ShieldTimeout(float timeout) {
    if (engine::GameObject* shield = _shield.Get()) shield->SetActive(true);
    _shieldIsActive = true;
    co_await engine::WaitForSeconds{timeout};
    if (engine::GameObject* shield = _shield.Get()) shield->SetActive(false);
    _shieldIsActive = false;
}
