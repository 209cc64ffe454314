/*
 * Drives the skin's animator in both directions. PlaySkinAnimation turns a requested action into
 * triggers, integers, bools and the weight of layer 1, while clip events come back through the
 * handlers bound in Setup and are forwarded to the hero. Setup has to run first, because until
 * then both references are empty and the calls do nothing. Grenade and FallDown drop layer 1 to
 * weight 0, and the two completion events raise it to 1 again.
 */
#include "GameAssets/MainHeroes/Player/Scripts/SkinsController/SkinAnimationController.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/GameObject.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"

void SkinAnimationController::Setup(PlayerController* soldier) {
    _animator = GetComponent<engine::Animator>();
    _soldier = soldier;
    engine::Animator* animator = _animator.Get();
    // Both references are refreshed on each call, but the handlers are added once; binding them
    // again would run each method twice per clip event. Without an animator the flag stays false,
    // so a later Setup can still bind.
    if (animator == nullptr || _eventsBound) return;
    _eventsBound = true;
    animator->AddEventHandler(*this, "RightHandShotAnimationEvent",
                              [this] { RightHandShotAnimationEvent(); });
    animator->AddEventHandler(*this, "LeftHandShotAnimationEvent", [this] { LeftHandShotAnimationEvent(); });
    animator->AddEventHandler(*this, "StandingUpCompleteAnimationEvent",
                              [this] { StandingUpCompleteAnimationEvent(); });
    animator->AddEventHandler(*this, "ThrowGrenadeAnimationEvent", [this] { ThrowGrenadeAnimationEvent(); });
    animator->AddEventHandler(*this, "ThrowGrenadeCompleteAnimationEvent",
                              [this] { ThrowGrenadeCompleteAnimationEvent(); });
}

void SkinAnimationController::PlaySkinAnimation(SkinAnimationType animationType, std::optional<int> args) {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    switch (animationType) {
        case SkinAnimationType::None:
        case SkinAnimationType::Idle:
            break;
        case SkinAnimationType::Shoot:
            animator->SetTrigger("Shot");
            break;
        case SkinAnimationType::Grenade:
            // Layer 1 stays off during the throw and comes back in
            // ThrowGrenadeCompleteAnimationEvent, so the grenade clip has to carry that event.
            animator->SetLayerWeight(1, 0.f);
            animator->SetTrigger("Grenade");
            break;
        case SkinAnimationType::Run:
            // A missing argument counts as 0, the same value Restore writes.
            animator->SetInteger("Run", args.value_or(0));
            break;
        case SkinAnimationType::FallDown:
            animator->SetTrigger("Fall");
            animator->SetLayerWeight(1, 0.f);
            break;
        case SkinAnimationType::ChangeWeapon:
            animator->SetInteger("WeaponType", args.value_or(0));
            break;
        case SkinAnimationType::StartRage:
            animator->SetBool("Rage", true);
            break;
        case SkinAnimationType::StopRage:
            animator->SetBool("Rage", false);
            break;
        case SkinAnimationType::Death:
            animator->SetTrigger("Death");
            animator->SetLayerWeight(1, 0.f);
            break;
        case SkinAnimationType::Restore:
            // Clears requests that are still pending before asking for the restore, so an old
            // shot, throw or death can't play after it.
            animator->ResetTrigger("Shot");
            animator->ResetTrigger("Death");
            animator->ResetTrigger("Grenade");
            animator->SetBool("Rage", false);
            animator->SetInteger("Run", 0);
            animator->SetTrigger("Restore");
            break;
    }
}

void SkinAnimationController::SetAnimatorSpeed(float value) {
    if (engine::Animator* animator = _animator.Get()) animator->Speed = value;
}

void SkinAnimationController::RightHandShotAnimationEvent() {
    // The hero is looked up when the event fires, so a later Setup with another hero redirects the
    // events.
    if (PlayerController* soldier = _soldier.Get()) soldier->MainWeaponShotAnimation();
}

void SkinAnimationController::LeftHandShotAnimationEvent() {
    if (PlayerController* soldier = _soldier.Get()) soldier->LeftHandWeaponShotAnimation();
}

void SkinAnimationController::StandingUpCompleteAnimationEvent() {
    // The layer is raised before the hero is told, so StandUp already runs with layer 1 at full
    // weight.
    if (engine::Animator* animator = _animator.Get()) animator->SetLayerWeight(1, 1.f);
    if (PlayerController* soldier = _soldier.Get()) soldier->StandUp();
}

void SkinAnimationController::ThrowGrenadeAnimationEvent() {
    if (PlayerController* soldier = _soldier.Get()) soldier->ActivateGrenade();
}

void SkinAnimationController::ThrowGrenadeCompleteAnimationEvent() {
    if (engine::Animator* animator = _animator.Get()) animator->SetLayerWeight(1, 1.f);
    if (PlayerController* soldier = _soldier.Get()) soldier->OnGrenadeThrowCompleted();
}
