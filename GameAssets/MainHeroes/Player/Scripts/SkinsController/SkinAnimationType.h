/*
 * Numbers the animation requests that SkinAnimationController::PlaySkinAnimation switches on.
 */
#pragma once

enum class SkinAnimationType : int {
    None = 0,
    Idle = 1,
    Shoot = 2,
    Grenade = 3,
    Run = 4,
    FallDown = 5,
    ChangeWeapon = 6,
    StartRage = 7,
    StopRage = 8,
    Death = 9,
    Restore = 10,
};
