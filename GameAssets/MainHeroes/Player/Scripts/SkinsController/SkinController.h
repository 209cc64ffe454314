/*
 * Gives callers one handle on a skin: its id, plus the weapon and animation controllers that Setup
 * looks up. Both controller getters resolve references that Setup fills, so they yield null before
 * it has run.
 */
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <string>

class PlayerController;
class SkinAmmunitionController;
class SkinAnimationController;

// Binds a skin (body, animator, weapons) to the hero.
class SkinController : public engine::Component {
public:
    std::string _skinID;

    void Setup(PlayerController* player);

    const std::string& SkinID() const { return _skinID; }
    SkinAmmunitionController* GetSkinAmmunitionController() const { return _skinAmmunitionController.Get(); }
    SkinAnimationController* GetSkinAnimationController() const { return _skinAnimationController.Get(); }

private:
    engine::Ref<SkinAmmunitionController> _skinAmmunitionController;
    engine::Ref<SkinAnimationController> _skinAnimationController;
    engine::Ref<PlayerController> _player;
};
