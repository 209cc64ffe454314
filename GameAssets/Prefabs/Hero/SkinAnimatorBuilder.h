#pragma once

#include "Engine/Animation/AnimatorController.h"
#include "GameAssets/Design/DesignData.h"
#include "GameAssets/Prefabs/Hero/WeaponDesign.h"

#include <memory>
#include <string>
#include <vector>

// Clip lengths of the hero's body from hero.json "clips".
struct HeroClipTimes {
    float Idle = 2.f;
    float Run = 0.5f;
    float Fall = 0.9f;
    float StandUp = 0.8f;
    float Throw = 0.8f;
    float ThrowRelease = 0.35f;
    float Death = 1.4f;

    static HeroClipTimes Read(const DesignData& data);
};

// The skins' animator controller. Parameters "Shot", "Grenade", "Fall", "Death", "Restore" (triggers),
// "Rage" (flag), "Run" and "WeaponType" (integers).
//
// Layer 0 "Base": Idle, Run (while "Run" is not 0), Fall -> StandUp (its end:
// StandingUpCompleteAnimationEvent), Throw (ThrowGrenadeAnimationEvent at the release,
// ThrowGrenadeCompleteAnimationEvent at the end), one "Rage<Family>" loop per weapon family while "Rage" is
// set (right hand at the start, left hand half-way), and Death, left by "Restore". Layer 1 "Upper": Ready,
// and one "Shot<Family>" state per weapon family, entered on "Shot" with that "WeaponType"; its clip is the
// family's shot clip with RightHandShotAnimationEvent at the firing moment, and a pending "Shot" at its end
// starts it again, so a family fires at most once per clip.
class SkinAnimatorBuilder {
public:
    static std::shared_ptr<const engine::AnimatorController> Build(const HeroClipTimes& clips,
                                                                   const std::vector<WeaponDesign>& weapons);
    static std::string ShotState(WeaponType type);
    static std::string RageState(WeaponType type);
};
