/*
 * Attaches a skin to the hero: Setup finds the ammunition and animation controllers on the same
 * object, passes the hero to the animation one and then parents the skin under the hero.
 */
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinController.h"

#include "Engine/Core/GameObject.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAmmunitionController.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationController.h"

void SkinController::Setup(PlayerController* player) {
    _player = player;
    _skinAmmunitionController = GetComponent<SkinAmmunitionController>();
    _skinAnimationController = GetComponent<SkinAnimationController>();
    if (SkinAnimationController* animation = _skinAnimationController.Get()) animation->Setup(player);
    if (player == nullptr) return;
    gameObject().SetParent(&player->gameObject());
    // Comes after the parenting, since a local zero means the hero's origin only then.
    transform().SetLocalPosition(engine::Vec3(0.f));
    transform().SetRotation(engine::math::Identity());
}
