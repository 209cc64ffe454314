/*
 * Drives a character's joints from procedural pose routines, chosen by the animator's current
 * state. LateUpdate gathers elapsed time and, when a pose is due, Apply picks the routines,
 * evaluates them through PoseLibrary and hands the angles to PoseJoints, which eases the joints
 * towards them. Two kinds of work are saved: distant characters pose on some frames only, and
 * joints that have come to rest are skipped. The skipping relies on the unsettled-joint mask, the
 * remembered targets and the subtree revision staying in step, so a change to one usually concerns
 * the others.
 */
#include "GameAssets/Prefabs/Art/CharacterPoser.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/BitCast.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/TimeState.h"
#include "Engine/Render/Camera.h"
#include "GameAssets/Prefabs/Art/CharacterModels.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>

namespace art {

namespace {
// Normalised blend: for a per-frame smoothing step it looks the same as a spherical one and costs less.
engine::Quat Follow(const engine::Quat& from, const engine::Quat& to, float amount) {
    // A quaternion and its negation are the same rotation. Flipping the target when the dot
    // product is negative makes the blend take the shorter way round and keeps the sum away from
    // zero length.
    const engine::Quat near = glm::dot(from, to) < 0.f ? -to : to;
    return glm::normalize(from * (1.f - amount) + near * amount);
}

// Bit for bit: a joint whose angles did not change keeps the very rotation it had.
bool SameBits(float a, float b) {
    // Unlike ==, this treats 0 and -0 as different and a NaN as equal to itself. A mismatch merely
    // costs a recomputation.
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}
bool SameBits(const engine::Vec3& a, const engine::Vec3& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z);
}

// engine::math::Euler, one axis at a time, Euler(angles) == turn(y) * turn(x) * turn(z); an axis at 0 degrees
// turns by the identity, which takes no sine.
constexpr std::array<engine::Vec3, 3> EULER_AXES{engine::math::Right, engine::math::Up,
                                                 engine::math::Forward};
engine::Quat AxisTurn(float degrees, int axis) {
    if (SameBits(degrees, 0.f)) return engine::Quat(1.f, 0.f, 0.f, 0.f);
    return glm::angleAxis(glm::radians(degrees), EULER_AXES[static_cast<std::size_t>(axis)]);
}
// The product order must stay y, x, z to match engine::math::Euler; quaternion products do not
// commute.
engine::Quat EulerTurn(const engine::Vec3& degrees) {
    return AxisTurn(degrees.y, 1) * AxisTurn(degrees.x, 0) * AxisTurn(degrees.z, 2);
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

// Resolves names to routine numbers once, so that posing does not search by string. Just "strafe"
// and "hero_run" have sides; "strafe" becomes "strafe_left" and "strafe_right". The name is moved
// into the result last, since the lines before still read it.
CharacterPoser::Choice CharacterPoser::Choice::Of(std::string name) {
    Choice choice;
    choice.Routine = PoseLibrary::Find(name);
    choice.Sided = name == "strafe" || name == "hero_run";
    if (choice.Sided) {
        choice.Left = name + "_left";
        choice.Right = name + "_right";
        choice.LeftRoutine = PoseLibrary::Find(choice.Left);
        choice.RightRoutine = PoseLibrary::Find(choice.Right);
    }
    choice.Name = std::move(name);
    return choice;
}

void CharacterPoser::MapState(const std::string& state, const std::string& routine, int layer) {
    const int index = layer == 1 ? 1 : 0;
    _stateMaps[index][state] = routine;
    // The cached choice may have come from the old mapping, so the next pose has to look it up
    // again.
    _lastRoutines[index].Valid = false;
}

void CharacterPoser::MapStates(const engine::Json& map) {
    if (!map.is_object()) return;
    for (const auto& [state, routine] : map.items()) {
        // The "layer1" key is reserved for a nested map of the upper layer's states; string
        // entries beside it belong to layer 0. Values of other types are skipped.
        if (state == "layer1") {
            if (routine.is_object())
                for (const auto& [s, r] : routine.items())
                    if (r.is_string()) MapState(s, r.get<std::string>(), 1);
        } else if (routine.is_string()) {
            MapState(state, routine.get<std::string>(), 0);
        }
    }
}

// A non-empty name overrides the animator until it is replaced; an empty one hands control back. A
// speed of 0 freezes the routine at startTime.
void CharacterPoser::ForceRoutine(std::string routine, float speed, float startTime) {
    _forced = Choice::Of(std::move(routine));
    _forcedSpeed = speed;
    _forcedTime = startTime;
}

// Tries an exact match, then one ignoring case, then the state's own name as a routine. An empty
// result means that the state has no routine, and Apply then keeps its default or gives the layer
// no weight.
std::string CharacterPoser::RoutineFor(const std::string& state, int layer) const {
    const auto& map = _stateMaps[layer == 1 ? 1 : 0];
    if (const auto it = map.find(state); it != map.end()) return it->second;
    std::string lowered = Lower(state);
    for (const auto& [s, r] : map)
        if (Lower(s) == lowered) return r;
    if (PoseLibrary::HasRoutine(lowered) || lowered == "strafe" || lowered == "hero_run") return lowered;
    return {};
}

// The string lookup runs again just when the state, the controller or the mapping changes. The two
// layers have separate slots, so fetching layer 1 does not disturb a reference held to layer 0's
// choice.
const CharacterPoser::Choice& CharacterPoser::CachedRoutineFor(const engine::Animator& animator, int layer) {
    StateRoutine& last = _lastRoutines[layer == 1 ? 1 : 0];
    const int state = animator.CurrentStateIndex(layer);
    if (!last.Valid || last.State != state || last.Controller != animator.Controller())
        last = {animator.Controller(), state, true,
                Choice::Of(RoutineFor(animator.CurrentStateName(layer), layer))};
    return last.Routine;
}

// Captures the current local rotations and positions as the rest pose that later angles are added
// to, so it must run before anything has bent the joints. A missing joint gets an identity rest
// and is skipped when posing.
void CharacterPoser::BindJoints() {
    for (std::size_t i = 0; i < JOINT_COUNT; ++i) {
        engine::GameObject* joint = gameObject().FindDescendant(JOINT_NAMES[i]);
        _jointObjects[i] = joint;
        _restRotations[i] = joint == nullptr ? engine::math::Identity() : joint->transform().LocalRotation();
        _joints[i].RestPosition = joint == nullptr ? engine::Vec3(0.f) : joint->transform().LocalPosition();
        _joints[i].HasTarget = false;
    }
    _bound = true;
    _jointsChecked = false;
}

// Refreshes the raw Transform pointers that PoseJoints uses. While the joints are below this
// object and the subtree revision is unchanged, the earlier result stands. A refresh marks found
// joints unsettled, so they are looked at anew.
void CharacterPoser::CheckJoints() {
    const std::uint32_t revision = gameObject().SubtreeRevision();
    if (_jointsChecked && revision == _checkedRevision) return;
    bool allBelow = true;
    for (std::size_t i = 0; i < JOINT_COUNT; ++i) {
        engine::GameObject* joint = _jointObjects[i].Get();
        _joints[i].Transform = joint == nullptr ? nullptr : &joint->transform();
        // One bit per joint in a 32-bit mask, which limits JOINT_COUNT to 32.
        const std::uint32_t bit = std::uint32_t{1} << i;
        _unsettledJoints = joint == nullptr ? _unsettledJoints & ~bit : _unsettledJoints | bit;
        if (joint != nullptr && joint != &gameObject() && !joint->IsChildOf(gameObject())) allBelow = false;
    }
    _checkedRevision = revision;
    // A joint moved elsewhere is not covered by the revision: look at every joint again at each pose.
    _jointsChecked = allBelow;
}

std::size_t CharacterPoser::BoundJointCount() const {
    return static_cast<std::size_t>(std::count_if(_jointObjects.begin(), _jointObjects.end(),
                                                  [](const auto& joint) { return bool(joint); }));
}

void CharacterPoser::Start() {
    if (!_bound) BindJoints();
    // Far characters started on different frames take their turns on different frames.
    _poseFrameOffset = Time().FrameCount();
}

void CharacterPoser::LateUpdate() {
    // Skipped frames still add their time, so the next pose catches up: four frames of 0.016 s are
    // applied as one step of 0.064 s.
    _unposedTime += Time().DeltaTime();
    if (!IsPoseDue()) return;
    Apply(_unposedTime);
    _unposedTime = 0.f;
}

// Stage 0 requests this poser's own fields and joint records; stage 1 reads the Transform pointers
// from those records and requests what they point to, so it pays off after stage 0. Prefetches are
// hints and leave the pose unchanged.
void CharacterPoser::PrefetchFrame(int stage) const {
    if (!_nearCamera && !IsTurnToPose()) return;  // most likely a far character's frame off
    if (stage == 0) {
        // The fields a pose reads, then the joints' records.
        constexpr std::size_t LINE = 64;
        const auto* fields = reinterpret_cast<const char*>(&Smoothing);
        for (std::size_t offset = 0; offset < 3 * LINE; offset += LINE) __builtin_prefetch(fields + offset);
        const auto* joints = reinterpret_cast<const char*>(&_joints);
        for (std::size_t offset = 0; offset < sizeof(_joints); offset += LINE)
            __builtin_prefetch(joints + offset);
        return;
    }
    // Clearing the lowest set bit each round visits just the unsettled joints: a mask of 1010 in
    // binary gives joint 1, then joint 3.
    for (std::uint32_t bits = _unsettledJoints; bits != 0; bits &= bits - 1)
        __builtin_prefetch(_joints[static_cast<std::size_t>(std::countr_zero(bits))].Transform);
}

// With an offset of 10 and an interval of 3, turns fall on frames 10, 13 and 16.
bool CharacterPoser::IsTurnToPose() const {
    return DetailDistance <= 0.f || FarPoseInterval <= 1 ||
           (Time().FrameCount() - _poseFrameOffset) % FarPoseInterval == 0;
}

bool CharacterPoser::IsPoseDue() {
    if (IsTurnToPose()) return true;
    // Reached just on frames that are not this character's turn. Without a camera it poses anyway.
    // The distance is compared squared to avoid a root, and the answer is remembered for
    // PrefetchFrame.
    const engine::Camera* camera = engine::Camera::Main(GetWorld());
    if (camera == nullptr) return true;
    const engine::Vec3 offset = transform().Position() - camera->transform().Position();
    _nearCamera = glm::dot(offset, offset) <= DetailDistance * DetailDistance;
    return _nearCamera;
}

engine::Animator* CharacterPoser::FindAnimator() {
    if (!_animator) _animator = gameObject().GetComponentInParent<engine::Animator>();
    return _animator.Get();
}

// A forced routine comes first, then the animator's state, then the default routine on the poser's
// own clock. The upper layer takes part just when the animator is in charge.
void CharacterPoser::Apply(float deltaTime) {
    if (!_bound) BindJoints();
    // A NaN in _clock would persist through every later addition, so a bad step counts as no time.
    if (!std::isfinite(deltaTime) || deltaTime < 0.f) deltaTime = 0.f;
    _clock += deltaTime;

    const Choice* lowerChoice = &_default;
    float lowerTime = _clock;
    int upperRoutine = PoseLibrary::UNKNOWN;
    float upperTime = 0.f;
    float upperWeight = 0.f;

    if (!_forced.Name.empty()) {
        _forcedTime += deltaTime * _forcedSpeed;
        lowerChoice = &_forced;
        lowerTime = _forcedTime;
    } else if (engine::Animator* animator = FindAnimator()) {
        const Choice& routine = CachedRoutineFor(*animator, 0);
        if (!routine.Name.empty()) {
            lowerChoice = &routine;
            lowerTime = animator->NormalizedTime(0);
        }
        if (animator->LayerCount() > 1) {
            const Choice& upper = CachedRoutineFor(*animator, 1);
            upperRoutine = upper.Routine;
            upperTime = animator->NormalizedTime(1);
            upperWeight = upper.Name.empty() ? 0.f : animator->GetLayerWeight(1);
        }
    }
    const std::string* lowerName = nullptr;
    // Called for routines without sides as well, because it also records the position that the
    // next call measures movement from.
    const int lowerRoutine = Sided(*lowerChoice, FindAnimator(), deltaTime, lowerName);
    _currentRoutine = *lowerName;
    const Pose lower = PoseLibrary::Evaluate(lowerRoutine, lowerTime, _clock, Style);
    if (upperWeight > 0.f) {
        const Pose upper = PoseLibrary::Evaluate(upperRoutine, upperTime, _clock, Style);
        PoseJoints(lower, &upper, upperWeight, deltaTime);
    } else {
        PoseJoints(lower, nullptr, 0.f, deltaTime);
    }
}

int CharacterPoser::Sided(const Choice& choice, const engine::Animator* animator, float deltaTime,
                          const std::string*& name) {
    const engine::Vec3 position = transform().Position();
    const engine::Vec3 moved = _hasLastPosition ? position - _lastPosition : engine::Vec3(0.f);
    _lastPosition = position;
    _hasLastPosition = true;
    name = &choice.Name;
    if (!choice.Sided) return choice.Routine;
    const float sideways = glm::dot(moved, transform().Right());
    // Actual sideways movement decides first, then a non-zero direction parameter; failing both,
    // the previous side stays. The small threshold keeps jitter from flipping the side while the
    // character stands still.
    if (deltaTime > 0.f && std::abs(sideways) > 1e-4f) {
        _side = sideways < 0.f ? -1.f : 1.f;
    } else if (animator != nullptr && animator->HasParameter(DirectionParameter)) {
        const int value = animator->GetInteger(DirectionParameter);
        if (value != 0) _side = value < 0 ? -1.f : 1.f;
    }
    name = _side < 0.f ? &choice.Left : &choice.Right;
    return _side < 0.f ? choice.LeftRoutine : choice.RightRoutine;
}

void CharacterPoser::PoseJoints(const Pose& lower, const Pose* upper, float upperWeight, float deltaTime) {
    // Exponential easing makes the result independent of how time is sliced: with Smoothing 10,
    // one step of 0.1 s covers 1 - e^-1, about 63% of the way, and so do two steps of 0.05 s
    // towards a held target. Smoothing of 0 or less snaps.
    const float follow = Smoothing <= 0.f ? 1.f : 1.f - std::exp(-Smoothing * deltaTime);
    constexpr JointId body("body");
    // Must come before the loop, which trusts the Transform pointers and the unsettled bits.
    CheckJoints();
    // Nothing but the poser moves its joints, so a settled joint whose target and follow held is left
    // alone without reading its transform (a crowd's posers would fetch every joint's line for nothing).
    const bool followHeld = SameBits(follow, _lastFollow);
    _lastFollow = follow;
    for (std::size_t i = 0; i < JOINT_COUNT; ++i) {
        JointPose& joint = _joints[i];
        if (joint.Transform == nullptr) continue;
        const JointId id(i);
        engine::Vec3 angles = lower.Angles[i];
        if (upper != nullptr && PoseLibrary::IsUpperBody(id))
            angles = engine::math::Lerp(angles, upper->Angles[i], upperWeight);
        engine::Vec3 position = joint.RestPosition;
        if (i == body.Index) {
            angles += lower.BodyAngles;
            position += lower.BodyOffset;
        }
        const std::uint32_t bit = std::uint32_t{1} << i;
        const bool targetHeld = joint.HasTarget && SameBits(angles, joint.TargetAngles);
        // The body is never skipped here: its position also follows BodyOffset, which can change
        // while the angles, the one thing compared, stay the same.
        if (targetHeld && followHeld && (_unsettledJoints & bit) == 0 && i != body.Index) continue;
        if (!targetHeld) {
            joint.TargetAngles = angles;
            // The pose turn is applied in the joint's rest frame, so angles of 0 give back the
            // rest rotation, such as a hunched torso's.
            joint.Target = _restRotations[i] * EulerTurn(angles);
            joint.HasTarget = true;
        }
        const engine::Quat& target = joint.Target;
        engine::Transform& t = *joint.Transform;
        // At full follow the target is used as it is, which avoids rounding from the blend and
        // lets the joint compare equal, and so settle, on the next pose.
        const engine::Quat rotation = follow >= 1.f ? target : Follow(t.LocalRotation(), target, follow);
        const bool turned = rotation != t.LocalRotation();
        if (turned) t.SetLocalRotation(rotation);
        const engine::Vec3 place = engine::math::Lerp(t.LocalPosition(), position, follow);
        const bool moved = place != t.LocalPosition();
        if (moved) t.SetLocalPosition(place);
        // A pose that wrote nothing would write nothing again with the same target and follow.
        const bool settled = !turned && !moved;
        _unsettledJoints = settled ? _unsettledJoints & ~bit : _unsettledJoints | bit;
    }
}

}  // namespace art
