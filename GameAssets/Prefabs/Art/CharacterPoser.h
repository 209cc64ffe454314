#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Object.h"
#include "GameAssets/Prefabs/Art/PoseLibrary.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}  // namespace engine

namespace art {

// Poses a character's joints each frame from its animator: the current state of layer 0 picks a pose
// routine (through the state map), its normalised time drives the routine; a mapped state of layer 1
// poses the upper body, mixed by that layer's weight. Without an animator the character breathes idly.
class CharacterPoser : public engine::Component {
public:
    // How quickly joints follow a new pose (1/seconds); 0 snaps.
    float Smoothing = 14.f;
    PoseStyle Style;
    // Beyond this distance from the main camera the character is posed only every `FarPoseInterval`
    // frames (with the time of the frames skipped); 0 poses every frame at any distance.
    float DetailDistance = 0.f;
    int FarPoseInterval = 2;
    // "strafe" and "hero_run" step toward the side the character is moving to (in its own frame); while
    // it stands still, this animator integer's sign picks the side.
    std::string DirectionParameter = "Run";

    // State name -> routine name, for one animator layer (0 or 1).
    void MapState(const std::string& state, const std::string& routine, int layer = 0);
    // {"State": "routine", ...}; layer-1 entries under "layer1".
    void MapStates(const engine::Json& map);
    void SetDefaultRoutine(std::string routine) { _default = Choice::Of(std::move(routine)); }
    // Shows one routine regardless of the animator (previews, gallery), from `startTime` on at `speed`
    // passes per second. Empty name ends it.
    void ForceRoutine(std::string routine, float speed = 1.f, float startTime = 0.f);
    // An animator somewhere else (the skin's root); by default the own object's or the nearest parent's.
    void SetAnimator(engine::Animator* animator) { _animator = animator; }

    // The routine a state of a layer maps to: the map, then the state name itself when it names a routine
    // (case ignored), else empty.
    std::string RoutineFor(const std::string& state, int layer = 0) const;
    const std::string& CurrentRoutine() const { return _currentRoutine; }
    // Looks the joints up again below the own object (after the model was rebuilt).
    void BindJoints();
    std::size_t BoundJointCount() const;

    CharacterPoser() { SetPrefetchesFrame(); }

    void Start() override;
    void LateUpdate() override;
    void PrefetchFrame(int stage) const override;
    // One posing step with an explicit frame time (LateUpdate calls it).
    void Apply(float deltaTime);

private:
    // A routine name with its place in the pose library; "strafe" and "hero_run" also name their two sides.
    struct Choice {
        int Routine = PoseLibrary::UNKNOWN;
        int LeftRoutine = PoseLibrary::UNKNOWN;
        int RightRoutine = PoseLibrary::UNKNOWN;
        bool Sided = false;
        std::string Name;
        std::string Left, Right;
        static Choice Of(std::string name);
    };
    engine::Animator* FindAnimator();
    bool IsPoseDue();
    // Posed this frame by its turn alone, near or far.
    bool IsTurnToPose() const;
    // RoutineFor the animator's current state of a layer, remembered for the state last asked about.
    const Choice& CachedRoutineFor(const engine::Animator& animator, int layer);
    // A sided routine becomes its _left or _right routine; `name` is set to the routine posed.
    int Sided(const Choice& choice, const engine::Animator* animator, float deltaTime,
              const std::string*& name);
    // Takes the joints' transforms again after something below the own object was destroyed or moved away.
    void CheckJoints();
    void PoseJoints(const Pose& lower, const Pose* upper, float upperWeight, float deltaTime);

    // What every pose reads first, together.
    float _clock = 0.f;
    float _unposedTime = 0.f;  // frame time since the last pose
    long long _poseFrameOffset = 0;
    float _side = 1.f;
    bool _hasLastPosition = false;
    bool _bound = false;
    bool _jointsChecked = false;
    bool _nearCamera = true;  // as last measured, off its turn: a hint for PrefetchFrame
    // A bit per joint with a transform whose last pose wrote something, or that has not been posed since
    // its transform was taken.
    std::uint32_t _unsettledJoints = 0;
    // The own object's subtree revision when the joints' transforms were last taken from `_jointObjects`.
    std::uint32_t _checkedRevision = 0;
    engine::Vec3 _lastPosition{0.f};
    float _lastFollow = -1.f;  // of the last pose: a settled joint is skipped only at the same follow
    float _forcedSpeed = 1.f;
    float _forcedTime = 0.f;
    engine::Ref<engine::Animator> _animator;
    struct StateRoutine {
        std::shared_ptr<const engine::AnimatorController> Controller;
        int State = -1;
        bool Valid = false;
        Choice Routine;
    };
    StateRoutine _lastRoutines[2];
    // What a pose reads and writes of a joint, packed: a crowd's posers stream through these every frame.
    struct JointPose {
        engine::Transform* Transform = nullptr;   // good while `_checkedRevision` holds; null for no joint
        engine::Quat Target{1.f, 0.f, 0.f, 0.f};  // the rest rotation turned by TargetAngles
        engine::Vec3 TargetAngles{0.f};
        engine::Vec3 RestPosition{0.f};
        bool HasTarget = false;
    };
    std::array<JointPose, JOINT_COUNT> _joints{};
    static_assert(JOINT_COUNT <= 32, "a joint's bit in _unsettledJoints");
    std::array<engine::Quat, JOINT_COUNT> _restRotations{};
    std::string _currentRoutine;
    Choice _forced;
    Choice _default = Choice::Of("idle");
    std::map<std::string, std::string> _stateMaps[2];
    // Per joint, in the order of JOINT_NAMES; no object where the model has none.
    std::array<engine::Ref<engine::GameObject>, JOINT_COUNT> _jointObjects;
};

}  // namespace art
