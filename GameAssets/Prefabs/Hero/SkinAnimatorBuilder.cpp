/*
 * Builds the state machine that animates the hero and times his shots and throws through clip
 * events. Clip lengths of the body come from hero.json, while shot and rage clips come from the
 * weapon designs. The base layer handles movement, falling, throwing, death and rage; the upper
 * layer handles single shots, so he can fire while the base layer runs. State names are made by
 * ShotState and RageState, which other code must use to refer to the same states.
 */
#include "GameAssets/Prefabs/Hero/SkinAnimatorBuilder.h"

#include "Engine/Animation/AnimationClip.h"

namespace {
using engine::AnimationClip;
using engine::AnimationEvent;
using engine::AnimatorCondition;

// The result becomes part of a state name, so changing a string here renames the states.
std::string FamilyName(WeaponType type) {
    switch (type) {
        case WeaponType::Pistol:
            return "Pistol";
        case WeaponType::Automat:
            return "Automat";
        case WeaponType::Shotgun:
            return "Shotgun";
        case WeaponType::Rpg:
            return "Rpg";
        default:
            return "None";
    }
}

std::shared_ptr<const AnimationClip> Clip(const char* name, float length, bool loop,
                                          std::vector<AnimationEvent> events = {}) {
    return std::make_shared<AnimationClip>(name, length, loop, std::move(events));
}
}  // namespace

HeroClipTimes HeroClipTimes::Read(const DesignData& data) {
    const engine::Json& clips = design::Child(data.File("hero"), "clips");
    HeroClipTimes t;
    t.Idle = design::Float(clips, "idle", t.Idle);
    t.Run = design::Float(clips, "run", t.Run);
    t.Fall = design::Float(clips, "fall", t.Fall);
    t.StandUp = design::Float(clips, "standUp", t.StandUp);
    t.Throw = design::Float(clips, "throw", t.Throw);
    // Capped by the clip length, so the release event cannot lie beyond the end of the clip. Throw
    // is read first for this reason: with throw 0.3 and the default release of 0.35, the release
    // becomes 0.3.
    t.ThrowRelease = std::min(design::Float(clips, "throwRelease", t.ThrowRelease), t.Throw);
    t.Death = design::Float(clips, "death", t.Death);
    return t;
}

std::string SkinAnimatorBuilder::ShotState(WeaponType type) {
    return "Shot" + FamilyName(type);
}

std::string SkinAnimatorBuilder::RageState(WeaponType type) {
    return "Rage" + FamilyName(type);
}

std::shared_ptr<const engine::AnimatorController> SkinAnimatorBuilder::Build(
    const HeroClipTimes& clips, const std::vector<WeaponDesign>& weapons) {
    auto c = std::make_shared<engine::AnimatorController>("Hero");
    c->AddTrigger("Shot").AddTrigger("Grenade").AddTrigger("Fall").AddTrigger("Death").AddTrigger("Restore");
    c->AddBool("Rage").AddInteger("Run").AddInteger("WeaponType");

    const int base = c->AddLayer("Base");
    c->AddState(base, "Idle", Clip("hero_idle", clips.Idle, true));
    c->AddState(base, "Run", Clip("hero_run", clips.Run, true));
    c->AddState(base, "Fall", Clip("hero_fall", clips.Fall, false));
    c->AddState(
        base, "StandUp",
        Clip("hero_standup", clips.StandUp, false, {{clips.StandUp, "StandingUpCompleteAnimationEvent"}}));
    c->AddState(base, "Throw",
                Clip("hero_grenade", clips.Throw, false,
                     {{clips.ThrowRelease, "ThrowGrenadeAnimationEvent"},
                      {clips.Throw, "ThrowGrenadeCompleteAnimationEvent"}}));
    c->AddState(base, "Death", Clip("hero_death", clips.Death, false));
    c->SetDefaultState(base, "Idle");

    // These start from whichever base state is active, so a fall or a throw can also interrupt
    // rage.
    c->AddAnyStateTransition(base, "Death", {AnimatorCondition::Trigger("Death")});
    c->AddAnyStateTransition(base, "Idle", {AnimatorCondition::Trigger("Restore")}, true);
    c->AddAnyStateTransition(base, "Fall", {AnimatorCondition::Trigger("Fall")});
    c->AddAnyStateTransition(base, "Throw", {AnimatorCondition::Trigger("Grenade")});
    // Without a condition, reaching the end of the clip is what moves these three on; a throw thus
    // returns to Idle even if the hero is running, and the Run rule below takes over from there.
    c->AddTransition(base, "Fall", "StandUp", {}, 1.f);
    c->AddTransition(base, "StandUp", "Idle", {}, 1.f);
    c->AddTransition(base, "Throw", "Idle", {}, 1.f);
    for (const WeaponDesign& w : weapons) {
        const std::string rage = RageState(w.Type);
        // Designs may repeat a weapon type, but a state name can stand for only one clip. The
        // first design of a type decides the timing and later ones are skipped.
        if (c->FindState(base, rage) >= 0) continue;
        // The two events split the loop evenly: a RageClip of 0.14 fires the right hand at 0 and
        // the left at 0.07, then repeats.
        c->AddState(
            base, rage,
            Clip("hero_rage", w.RageClip, true,
                 {{0.f, "RightHandShotAnimationEvent"}, {w.RageClip * 0.5f, "LeftHandShotAnimationEvent"}}));
        const int type = static_cast<int>(w.Type);
        for (const char* from : {"Idle", "Run"})
            c->AddTransition(
                base, from, rage,
                {AnimatorCondition::Flag("Rage", true), AnimatorCondition::IntEquals("WeaponType", type)});
        // Rage leaves to Idle only, and Idle passes on to Run when "Run" is not 0.
        c->AddTransition(base, rage, "Idle", {AnimatorCondition::Flag("Rage", false)});
    }
    c->AddTransition(base, "Idle", "Run", {AnimatorCondition::IntNotEqual("Run", 0)});
    c->AddTransition(base, "Run", "Idle", {AnimatorCondition::IntEquals("Run", 0)});

    const int upper = c->AddLayer("Upper");
    // Ready has no clip and merely waits for a shot.
    c->AddState(upper, "Ready");
    c->SetDefaultState(upper, "Ready");
    for (const WeaponDesign& w : weapons) {
        const std::string shot = ShotState(w.Type);
        if (c->FindState(upper, shot) >= 0) continue;
        c->AddState(upper, shot,
                    Clip("hero_shot", w.ShotClip, false, {{w.ShotEvent, "RightHandShotAnimationEvent"}}));
        // Shared by the first shot and the repeat, so both need the trigger and the matching
        // weapon type.
        const std::vector<AnimatorCondition> fire{
            AnimatorCondition::Trigger("Shot"),
            AnimatorCondition::IntEquals("WeaponType", static_cast<int>(w.Type))};
        c->AddTransition(upper, "Ready", shot, fire);
        // Repeats only at the end of the clip, which sets the rate of fire: a ShotClip of 0.16
        // allows about six shots a second.
        c->AddTransition(upper, shot, shot, fire, 1.f);
        c->AddTransition(upper, shot, "Ready", {}, 1.f);
    }
    return c;
}
