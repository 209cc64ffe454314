#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationType.h"

#include <optional>

namespace engine {
class Animator;
}
class PlayerController;

// Turns the hero's requests into animator parameters and passes the clips' events back to the hero.
class SkinAnimationController : public engine::Component {
public:
    void Setup(PlayerController* soldier);
    void PlaySkinAnimation(SkinAnimationType animationType, std::optional<int> args = std::nullopt);
    void SetAnimatorSpeed(float value);

    // Animation events.
    void RightHandShotAnimationEvent();
    void LeftHandShotAnimationEvent();
    void StandingUpCompleteAnimationEvent();
    void ThrowGrenadeAnimationEvent();
    void ThrowGrenadeCompleteAnimationEvent();

private:
    engine::Ref<PlayerController> _soldier;
    engine::Ref<engine::Animator> _animator;
    bool _eventsBound = false;
};
