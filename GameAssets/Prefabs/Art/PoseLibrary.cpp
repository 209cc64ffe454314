/*
 * Computes character poses from a routine and a time with sines and eased ramps instead of stored
 * clips. Evaluate puts the time, clock and style into a Ctx, runs one function from the Routines
 * table on it, then wraps the summed angles and returns the Pose. The motion functions add to the
 * pose and do not overwrite it, which is why routines can layer Breath, Gait, ZombieArms, Kneel or
 * Aim with motions of their own. A routine's position in the table is also its integer id, shared
 * by Find, RoutineNames and Evaluate. Apart from lookup tables built on first use, nothing is kept
 * between calls.
 */
#include "GameAssets/Prefabs/Art/PoseLibrary.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

namespace art {

namespace {
using engine::Vec3;
constexpr float kTau = 6.2831853f;
constexpr float kPi = 3.1415927f;

// Uses floor, so negative time also lands in the 0 to 1 range: -0.25 gives 0.75.
float Frac(float t) {
    return t - std::floor(t);
}
float Clamp01(float t) {
    return std::clamp(t, 0.f, 1.f);
}
// Eases in and out, with zero slope at both ends. Because the input is clamped first, routines can
// stage motions by shifting and scaling time: Smooth((t - 0.45) / 0.2) stays 0 until 0.45 and
// stays 1 from 0.65 on.
float Smooth(float t) {
    t = Clamp01(t);
    return t * t * (3.f - 2.f * t);
}
// Starts slowly and is fastest at the end, as a falling body is: half the time gives a quarter of
// the way.
float EaseIn(float t) {
    t = Clamp01(t);
    return t * t;
}
// 0 -> 1 -> 0 over the pass.
float Hump(float t) {
    // Without the clamp the sine would turn negative past 1 and bend joints the other way.
    return std::sin(kPi * Clamp01(t));
}

// Working state of one Evaluate call. T may run past 1, so a routine wraps it with Frac, holds the
// end with Clamp01, or feeds it straight to a sine. S is a reference, so the style must outlive
// the context.
struct Ctx {
    float T;        // normalised time, not wrapped
    float Seconds;  // free-running clock
    const PoseStyle& S;
    Pose P;
};

// Runs on Seconds and not on T, so the breath does not restart with a new pass; one breath takes
// about 3.7 seconds. The head tips against the torso to take back part of its motion.
void Breath(Ctx& c, float amount = 1.f) {
    const float b = std::sin(c.Seconds * 1.7f) * amount;
    c.P.Add("torso", Vec3(1.5f * b, 0.f, 0.f));
    c.P.Add("head", Vec3(-1.f * b, 0.f, 0.f));
    c.P.Add("arm_upper_L", Vec3(0.f, 0.f, -1.5f * b));
    c.P.Add("arm_upper_R", Vec3(0.f, 0.f, 1.5f * b));
}

// Sway has opposite signs on the two arms, so they alternate: reach 70 with sway 8 gives -62 on
// the left and -78 on the right.
void ZombieArms(Ctx& c, float reach, float sway) {
    c.P.Add("arm_upper_L", Vec3(-reach + sway, 8.f, -6.f));
    c.P.Add("arm_upper_R", Vec3(-reach - sway, -8.f, 6.f));
    c.P.Add("arm_lower_L", Vec3(-12.f, 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-12.f, 0.f, 0.f));
}

// Shared leg cycle for Walk and Run; `phase` is in radians and 2 pi covers one step of each leg.
// The upper legs swing in opposition.
void Gait(Ctx& c, float phase, float swing, float knee, float bob, float lean) {
    const float s = std::sin(phase);
    const float cs = std::cos(phase);
    c.P.Add("leg_upper_L", Vec3(-swing * s, 0.f, 0.f));
    c.P.Add("leg_upper_R", Vec3(swing * s, 0.f, 0.f));
    // The max keeps a knee from bending the wrong way and gives each leg its own half of the
    // cycle: at phase pi the left knee is fully bent and the right one straight.
    c.P.Add("leg_lower_L", Vec3(knee * std::max(0.f, -cs), 0.f, 0.f));
    c.P.Add("leg_lower_R", Vec3(knee * std::max(0.f, cs), 0.f, 0.f));
    c.P.Add("foot_L", Vec3(8.f * s, 0.f, 0.f));
    c.P.Add("foot_R", Vec3(-8.f * s, 0.f, 0.f));
    // The absolute sine rises twice per cycle, once per step. Taking off half centres the bounce,
    // so a bob of 0.05 moves the body between -0.025 and +0.025.
    c.P.BodyOffset.y += bob * std::abs(std::sin(phase)) - bob * 0.5f;
    c.P.Add("torso", Vec3(lean, 6.f * s, 0.f));
    c.P.Add("head", Vec3(-lean * 0.5f, -4.f * s, 0.f));
}

void Idle(Ctx& c) {
    Breath(c);
    // Sway, breath and torso roll use the rates 1.3, 1.7 and 0.9, which come back into step only
    // after about 63 seconds, so the idle does not look like a short loop.
    if (c.S.ArmsForward > 0.f) ZombieArms(c, c.S.ArmsForward * 0.5f, 3.f * std::sin(c.Seconds * 1.3f));
    c.P.Add("torso", Vec3(c.S.Lean, 0.f, 2.f * std::sin(c.Seconds * 0.9f)));
}

void Walk(Ctx& c) {
    const float phase = kTau * Frac(c.T);
    const float heavy = c.S.Heavy;
    Gait(c, phase, 28.f * c.S.Stride, 40.f * c.S.Stride, 0.05f * c.S.Bob, 6.f + c.S.Lean);
    // Side roll grows from 3 degrees at Heavy 0 to 8 degrees at Heavy 1.
    c.P.Add("body", Vec3(0.f, 0.f, (3.f + 5.f * heavy) * std::sin(phase)));
    if (c.S.ArmsForward > 0.f)
        ZombieArms(c, c.S.ArmsForward, 8.f * std::sin(phase));
    else {
        // Each arm swings against the leg on its own side, whose angle uses the negated sine in
        // Gait.
        c.P.Add("arm_upper_L", Vec3(22.f * std::sin(phase), 0.f, -4.f));
        c.P.Add("arm_upper_R", Vec3(-22.f * std::sin(phase), 0.f, 4.f));
    }
    // The phase is already wrapped, so the half-rate sine goes 0, 1, 0 within a pass and meets
    // itself at zero when the loop restarts.
    c.P.Add("head", Vec3(0.f, 0.f, 6.f * std::sin(phase * 0.5f)));
}

void Run(Ctx& c) {
    const float phase = kTau * Frac(c.T);
    Gait(c, phase, 48.f * c.S.Stride, 75.f * c.S.Stride, 0.1f * c.S.Bob, 22.f + c.S.Lean);
    // The reach is never below 60 degrees, even for a style with ArmsForward 0; a value of 70
    // gives 80.
    ZombieArms(c, std::max(c.S.ArmsForward, 50.f) + 10.f, 16.f * std::sin(phase));
}

// `side` is -1 for left and 1 for right and mirrors the leg spread and the body tilt. The legs
// take turns, each lifting during its own half of the pass.
void Strafe(Ctx& c, float side) {
    const float phase = kTau * Frac(c.T);
    const float s = std::sin(phase);
    c.P.Add("leg_upper_L", Vec3(-6.f, 0.f, side * std::max(0.f, s) * 22.f));
    c.P.Add("leg_upper_R", Vec3(-6.f, 0.f, side * std::max(0.f, -s) * 22.f));
    c.P.Add("leg_lower_L", Vec3(20.f * std::max(0.f, s), 0.f, 0.f));
    c.P.Add("leg_lower_R", Vec3(20.f * std::max(0.f, -s), 0.f, 0.f));
    c.P.Add("body", Vec3(0.f, 0.f, -side * 6.f));
    c.P.BodyOffset.y += 0.04f * std::abs(s);
    if (c.S.ArmsForward > 0.f) ZombieArms(c, c.S.ArmsForward, 4.f * s);
}

void Attack(Ctx& c) {
    // Overhead swing and slam with the right arm, the left follows half a beat later.
    const float t = Frac(c.T);
    const float raise = Smooth(t / 0.45f);
    const float slam = Smooth((t - 0.45f) / 0.2f);
    // Trace over a pass: -60 at the start, -170 at 0.45 when the raise is done, -50 at 0.65 after
    // the slam, then held until the time wraps. The left arm peaks at -140 at 0.5 and lands at
    // 0.75.
    const float right = -60.f - 110.f * raise + 120.f * slam;
    const float left = -60.f - 80.f * Smooth((t - 0.1f) / 0.4f) + 90.f * Smooth((t - 0.55f) / 0.2f);
    c.P.Add("arm_upper_R", Vec3(right, -10.f, 8.f));
    c.P.Add("arm_upper_L", Vec3(left, 10.f, -8.f));
    c.P.Add("arm_lower_R", Vec3(-30.f * raise, 0.f, 0.f));
    c.P.Add("arm_lower_L", Vec3(-25.f, 0.f, 0.f));
    c.P.Add("torso", Vec3(-8.f * raise + 28.f * slam + c.S.Lean, 10.f * raise - 10.f * slam, 0.f));
    c.P.Add("leg_upper_L", Vec3(-18.f, 0.f, 0.f));
    c.P.Add("leg_lower_L", Vec3(18.f, 0.f, 0.f));
    c.P.Add("leg_upper_R", Vec3(10.f, 0.f, 0.f));
}

// A single lunge that is back to zero at the end of the pass, with two full head shakes during it.
// Time is clamped, so the last pose holds if the clip overruns.
void Bite(Ctx& c) {
    const float t = Clamp01(c.T);
    const float lunge = Hump(t);
    ZombieArms(c, 85.f, -10.f * lunge);
    c.P.Add("torso", Vec3(20.f + 25.f * lunge, 0.f, 0.f));
    c.P.Add("head", Vec3(-10.f + 20.f * std::sin(t * kTau * 2.f), 0.f, 0.f));
    c.P.Add("leg_upper_L", Vec3(-25.f * lunge, 0.f, 0.f));
    c.P.Add("leg_lower_L", Vec3(25.f * lunge, 0.f, 0.f));
}

// The body drop and the leg folds scale together with `amount`, which lets StandUp use a partial
// kneel. Changing one without the other would lift the feet off the ground or sink them into it.
void Kneel(Ctx& c, float amount) {
    c.P.BodyOffset.y -= 0.42f * amount;
    c.P.Add("leg_upper_L", Vec3(-80.f * amount, 0.f, -4.f));
    c.P.Add("leg_lower_L", Vec3(85.f * amount, 0.f, 0.f));
    c.P.Add("leg_upper_R", Vec3(-10.f * amount, 0.f, 4.f));
    c.P.Add("leg_lower_R", Vec3(100.f * amount, 0.f, 0.f));
    c.P.Add("foot_R", Vec3(-40.f * amount, 0.f, 0.f));
}

void Eat(Ctx& c) {
    Kneel(c, 1.f);
    // Time is not wrapped here, but three whole cycles fit in a pass, so the loop still closes
    // without a jump.
    const float chew = std::sin(c.T * kTau * 3.f);
    c.P.Add("torso", Vec3(45.f + 6.f * chew, 0.f, 0.f));
    c.P.Add("head", Vec3(15.f + 10.f * chew, 0.f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-40.f, 0.f, -10.f));
    c.P.Add("arm_upper_R", Vec3(-40.f - 12.f * chew, 0.f, 10.f));
    c.P.Add("arm_lower_L", Vec3(-40.f, 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-50.f, 0.f, 0.f));
}

void Wounded(Ctx& c) {
    const float t = Clamp01(c.T);
    // The power moves the peak forward to about t = 0.31, making a quick flinch and a slower
    // recovery; k is zero at both ends.
    const float k = std::sin(kPi * std::pow(t, 0.6f));
    c.P.Add("torso", Vec3(-28.f * k, 8.f * k, 0.f));
    c.P.Add("head", Vec3(-22.f * k, 0.f, 6.f * k));
    c.P.Add("arm_upper_L", Vec3(-30.f * k, 0.f, -35.f * k));
    c.P.Add("arm_upper_R", Vec3(-20.f * k, 0.f, 40.f * k));
    c.P.Add("leg_upper_R", Vec3(20.f * k, 0.f, 0.f));
    c.P.Add("leg_lower_R", Vec3(25.f * k, 0.f, 0.f));
    // The forward reach fades as the flinch grows and is back in full at the end, ready to blend
    // into a walk or idle.
    if (c.S.ArmsForward > 0.f) ZombieArms(c, c.S.ArmsForward * (1.f - k), 0.f);
}

// Backward fall onto the ground, pivoting at the feet; `t` 0 standing .. 1 lying.
void FallBack(Ctx& c, float t) {
    // Terms scaled by f remain in the final lying pose. Those scaled by Hump bend the body on the
    // way down and vanish at both ends, so standing and lying are both free of them.
    const float f = EaseIn(t);
    c.P.BodyAngles.x -= 86.f * f;
    c.P.BodyOffset.y += 0.18f * f;
    c.P.BodyOffset.z -= 0.3f * f;
    c.P.Add("torso", Vec3(18.f * Hump(t), 0.f, 0.f));
    c.P.Add("head", Vec3(20.f * f, 15.f * f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-60.f * f, 0.f, -50.f * f));
    c.P.Add("arm_upper_R", Vec3(-80.f * f, 0.f, 60.f * f));
    c.P.Add("arm_lower_L", Vec3(-20.f * f, 0.f, 0.f));
    c.P.Add("leg_upper_L", Vec3(-30.f * Hump(t), 0.f, -6.f * f));
    c.P.Add("leg_lower_L", Vec3(50.f * Hump(t), 0.f, 0.f));
    c.P.Add("leg_upper_R", Vec3(-10.f * f, 0.f, 8.f * f));
}

// Forward fall onto the face.
void FallForward(Ctx& c, float t) {
    // Counterpart of FallBack with the body pitched the other way; here too the Hump terms are
    // gone once the body lies.
    const float f = EaseIn(t);
    c.P.BodyAngles.x += 84.f * f;
    c.P.BodyOffset.y += 0.2f * f;
    c.P.Add("torso", Vec3(10.f * Hump(t), 0.f, 0.f));
    c.P.Add("head", Vec3(-30.f * f, -20.f * f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-150.f * f, 0.f, -20.f * f));
    c.P.Add("arm_upper_R", Vec3(-40.f * f, 0.f, 35.f * f));
    c.P.Add("leg_lower_L", Vec3(60.f * Hump(t), 0.f, 0.f));
    c.P.Add("leg_lower_R", Vec3(20.f * f, 0.f, 0.f));
}

// The fall is over at 0.45 of the pass and the lying pose is held from then on.
void KnockDown(Ctx& c) {
    FallBack(c, Clamp01(c.T / 0.45f));
}

// Plays FallBack in reverse from the same lying pose in which KnockDown ends, so the two clips
// join. The kneel peaks midway: at t = 0.5, `lying` is 0.5, the body pitch is -21.5 degrees and
// the kneel amount is 0.8.
void StandUp(Ctx& c) {
    const float t = Clamp01(c.T);
    const float lying = 1.f - Smooth(t);
    FallBack(c, lying);
    Kneel(c, Hump(t) * 0.8f);
}

// Same fall as KnockDown but slower, reaching the ground at 0.7 of the pass.
void Death(Ctx& c) {
    FallBack(c, Clamp01(c.T / 0.7f));
}
void DeathForward(Ctx& c) {
    FallForward(c, Clamp01(c.T / 0.6f));
}

void Puke(Ctx& c) {
    const float heave = std::sin(c.T * kTau * 2.f);
    c.P.Add("torso", Vec3(48.f + 8.f * heave, 0.f, 0.f));
    c.P.Add("head", Vec3(-25.f + 6.f * heave, 0.f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-25.f, 0.f, -20.f));
    c.P.Add("arm_upper_R", Vec3(-25.f, 0.f, 20.f));
    c.P.Add("arm_lower_L", Vec3(-70.f, 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-70.f, 0.f, 0.f));
    c.P.Add("leg_upper_L", Vec3(-20.f, 0.f, -5.f));
    c.P.Add("leg_lower_L", Vec3(25.f, 0.f, 0.f));
    c.P.Add("leg_upper_R", Vec3(10.f, 0.f, 5.f));
    c.P.BodyOffset.y -= 0.05f;
}

void Throw(Ctx& c) {
    // Both arms over the head with the load, then forward.
    const float t = Clamp01(c.T);
    const float wind = Smooth(t / 0.5f);
    const float release = Smooth((t - 0.5f) / 0.2f);
    // Goes from -40 to -180 at t = 0.5, then forward to -70 at 0.7, where it stays.
    const float arm = -40.f - 140.f * wind + 110.f * release;
    c.P.Add("arm_upper_L", Vec3(arm, 10.f, -10.f));
    c.P.Add("arm_upper_R", Vec3(arm, -10.f, 10.f));
    // The product bends the elbows during the wind-up and straightens them again as the load is
    // released.
    c.P.Add("arm_lower_L", Vec3(-30.f * wind * (1.f - release), 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-30.f * wind * (1.f - release), 0.f, 0.f));
    c.P.Add("torso", Vec3(-18.f * wind + 40.f * release, 0.f, 0.f));
    c.P.Add("leg_upper_L", Vec3(-20.f, 0.f, 0.f));
    c.P.Add("leg_lower_L", Vec3(15.f, 0.f, 0.f));
}

// Two-handed aim shared by the hero routines and Shoot; `kick` is the recoil in degrees, 0 for a
// steady aim.
void Aim(Ctx& c, float kick) {
    c.P.Add("arm_upper_R", Vec3(-86.f - kick, 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-4.f, 0.f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-78.f - kick, 0.f, -0.f));
    // Adds to the line above instead of replacing it: the left arm ends up with both the lift and
    // this inward turn.
    c.P.Add("arm_upper_L", Vec3(0.f, 38.f, 0.f));
    c.P.Add("arm_lower_L", Vec3(-28.f, 0.f, 0.f));
    // Dividing by 12, the strongest kick Shoot passes, makes the torso rock by 2 degrees at full
    // recoil.
    c.P.Add("torso", Vec3(-2.f * kick / 12.f, -6.f, 0.f));
    c.P.Add("head", Vec3(4.f, 6.f, 0.f));
}

void Shoot(Ctx& c) {
    // Recoil is strongest at the start of a pass and dies off with the cube: 12 degrees at 0, 1.5
    // at the midpoint. Wrapping the time makes each pass a new shot.
    const float kick = 12.f * std::pow(1.f - Frac(c.T), 3.f);
    Aim(c, kick);
    if (c.S.ArmsForward <= 0.f) Breath(c, 0.5f);
}

void HeroIdle(Ctx& c) {
    Aim(c, 0.f);
    Breath(c, 0.6f);
}

// Legs come from Strafe and arms from Aim. Strafe adds ZombieArms when ArmsForward is above 0, so
// the style needs 0 there for the aim to stay true.
void HeroRun(Ctx& c, float side) {
    Strafe(c, side);
    Aim(c, 0.f);
    c.P.Add("torso", Vec3(4.f, 0.f, -side * 4.f));
}

void Grenade(Ctx& c) {
    const float t = Clamp01(c.T);
    const float wind = Smooth(t / 0.45f);
    const float release = Smooth((t - 0.45f) / 0.2f);
    // Goes from -30 back to -180 at 0.45, then to -60 at 0.65, while the left arm drops from -70
    // to -30.
    c.P.Add("arm_upper_R", Vec3(-30.f - 150.f * wind + 120.f * release, 0.f, 10.f * wind));
    c.P.Add("arm_lower_R", Vec3(-60.f * wind * (1.f - release), 0.f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-70.f * wind + 40.f * release, 0.f, -10.f));
    c.P.Add("torso", Vec3(-10.f * wind + 25.f * release, -20.f * wind + 25.f * release, 0.f));
    c.P.Add("leg_upper_L", Vec3(-20.f * wind, 0.f, 0.f));
}

void Rage(Ctx& c) {
    // Four recoils per pass. The left arm below uses the same curve shifted by half a recoil, so
    // the arms kick in turn.
    const float jitter = 6.f * std::pow(1.f - Frac(c.T * 4.f), 3.f);
    c.P.Add("arm_upper_R", Vec3(-88.f - jitter, -8.f, 0.f));
    c.P.Add("arm_upper_L", Vec3(-88.f - 6.f * std::pow(1.f - Frac(c.T * 4.f + 0.5f), 3.f), 8.f, 0.f));
    c.P.Add("torso", Vec3(6.f, 0.f, 0.f));
    c.P.Add("leg_upper_L", Vec3(-15.f, 0.f, -6.f));
    c.P.Add("leg_lower_L", Vec3(15.f, 0.f, 0.f));
    c.P.Add("leg_upper_R", Vec3(12.f, 0.f, 6.f));
    c.P.BodyOffset.y -= 0.04f;
}

void Ritual(Ctx& c) {
    const float sway = std::sin(c.T * kTau);
    c.P.Add("arm_upper_L", Vec3(-165.f + 10.f * sway, 0.f, -22.f));
    c.P.Add("arm_upper_R", Vec3(-165.f - 10.f * sway, 0.f, 22.f));
    c.P.Add("arm_lower_L", Vec3(-10.f, 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-10.f, 0.f, 0.f));
    c.P.Add("torso", Vec3(-12.f, 0.f, 4.f * sway));
    c.P.Add("head", Vec3(-20.f, 0.f, 0.f));
    // The added 1 keeps the lift from going below the ground level: it moves between 0 and 0.08,
    // twice per pass.
    c.P.BodyOffset.y += 0.04f * (1.f + std::sin(c.T * kTau * 2.f));
}

void Summon(Ctx& c) {
    const float t = Frac(c.T);
    // Rises to 1 by 0.3, holds until 0.7 and is back at 0 by the end, so the loop closes smoothly.
    const float push = Smooth(t / 0.3f) * (1.f - Smooth((t - 0.7f) / 0.3f));
    c.P.Add("arm_upper_L", Vec3(-100.f - 30.f * push, 20.f, -15.f * push));
    c.P.Add("arm_upper_R", Vec3(-100.f - 30.f * push, -20.f, 15.f * push));
    c.P.Add("arm_lower_L", Vec3(-20.f * (1.f - push), 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-20.f * (1.f - push), 0.f, 0.f));
    c.P.Add("torso", Vec3(-6.f + 14.f * push, 0.f, 0.f));
    c.P.Add("head", Vec3(-10.f, 0.f, 0.f));
}

// Both hands on the straps of a load carried on the back.
void Carry(Ctx& c) {
    const float sway = std::sin(c.T * kTau);
    c.P.Add("arm_upper_L", Vec3(-25.f + 3.f * sway, 0.f, -18.f));
    c.P.Add("arm_upper_R", Vec3(-25.f - 3.f * sway, 0.f, 18.f));
    c.P.Add("arm_lower_L", Vec3(-95.f, 0.f, 0.f));
    c.P.Add("arm_lower_R", Vec3(-95.f, 0.f, 0.f));
    c.P.Add("torso", Vec3(14.f, 0.f, 0.f));
}

using Routine = std::function<void(Ctx&)>;
// The order of this table defines the routine ids, so inserting an entry shifts those after it;
// get ids from Find and do not write them as numbers. Different names may share a function, as
// "shoot" and "hero_shot" do.
const std::vector<std::pair<std::string, Routine>>& Routines() {
    static const std::vector<std::pair<std::string, Routine>> routines{
        {"idle", Idle},
        {"walk", Walk},
        {"run", Run},
        {"strafe_left", [](Ctx& c) { Strafe(c, -1.f); }},
        {"strafe_right", [](Ctx& c) { Strafe(c, 1.f); }},
        {"attack", Attack},
        {"bite", Bite},
        {"eat", Eat},
        {"wounded", Wounded},
        {"knockdown", KnockDown},
        {"standup", StandUp},
        {"death", Death},
        {"death_forward", DeathForward},
        {"puke", Puke},
        {"throw", Throw},
        {"shoot", Shoot},
        {"ritual", Ritual},
        {"summon", Summon},
        {"carry", Carry},
        {"hero_idle", HeroIdle},
        {"hero_shot", Shoot},
        {"hero_run_left", [](Ctx& c) { HeroRun(c, -1.f); }},
        {"hero_run_right", [](Ctx& c) { HeroRun(c, 1.f); }},
        {"hero_fall", KnockDown},
        {"hero_standup", StandUp},
        {"hero_grenade", Grenade},
        {"hero_rage", Rage},
        {"hero_death", DeathForward},
    };
    return routines;
}

// The name map is built once from Routines. Since emplace ignores a key already present, a
// duplicated name would resolve to its first entry.
int FindRoutine(const std::string& name) {
    static const std::unordered_map<std::string, int> byName = [] {
        std::unordered_map<std::string, int> out;
        const auto& routines = Routines();
        for (std::size_t i = 0; i < routines.size(); ++i) out.emplace(routines[i].first, static_cast<int>(i));
        return out;
    }();
    const auto it = byName.find(name);
    return it == byName.end() ? PoseLibrary::UNKNOWN : it->second;
}

// Brings an angle into the range from -180 up to but not including 180, so 190 becomes -170 and
// 180 becomes -180.
float Wrap(float degrees) {
    if (degrees >= -180.f && degrees < 180.f) return degrees;
    degrees = std::fmod(degrees + 180.f, 360.f);
    // fmod keeps the sign of its input: -190 leaves -10 here, becomes 350 and ends as 170.
    if (degrees < 0.f) degrees += 360.f;
    return degrees - 180.f;
}
}  // namespace

const std::vector<std::string>& PoseLibrary::RoutineNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Routines()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

bool PoseLibrary::HasRoutine(const std::string& routine) {
    return FindRoutine(routine) != UNKNOWN;
}

int PoseLibrary::Find(const std::string& routine) {
    return FindRoutine(routine);
}

// Looks the name up on each call; a caller that poses every frame can keep the id from Find and
// use the other overload.
Pose PoseLibrary::Evaluate(const std::string& routine, float normalizedTime, float seconds,
                           const PoseStyle& style) {
    return Evaluate(FindRoutine(routine), normalizedTime, seconds, style);
}

Pose PoseLibrary::Evaluate(int routine, float normalizedTime, float seconds, const PoseStyle& style) {
    // A NaN or infinite time would spread through the sines into the joint angles, so it counts as
    // 0.
    if (!std::isfinite(normalizedTime)) normalizedTime = 0.f;
    if (!std::isfinite(seconds)) seconds = 0.f;
    Ctx c{normalizedTime, seconds, style, Pose{}};
    const auto& routines = Routines();
    // The range check also catches UNKNOWN, which is how unknown names end up in Idle.
    if (routine >= 0 && static_cast<std::size_t>(routine) < routines.size())
        routines[static_cast<std::size_t>(routine)].second(c);
    else
        Idle(c);
    // Wrapping waits until the routine is done because layered additions may push a sum out of
    // range. BodyOffset is a distance and is left alone.
    for (Vec3& angles : c.P.Angles) angles = Vec3(Wrap(angles.x), Wrap(angles.y), Wrap(angles.z));
    c.P.BodyAngles = Vec3(Wrap(c.P.BodyAngles.x), Wrap(c.P.BodyAngles.y), Wrap(c.P.BodyAngles.z));
    return c.P;
}

// Answers from a table computed once from the joint names. The body, hips, legs, feet and both
// weapon joints count as not upper.
bool PoseLibrary::IsUpperBody(JointId joint) {
    static const std::array<bool, JOINT_COUNT> upper = [] {
        std::array<bool, JOINT_COUNT> out{};
        for (std::size_t i = 0; i < JOINT_COUNT; ++i) {
            const std::string_view name = JOINT_NAMES[i];
            out[i] =
                name == "torso" || name == "head" || name.starts_with("arm_") || name.starts_with("hand");
        }
        return out;
    }();
    return upper[joint.Index];
}

}  // namespace art
