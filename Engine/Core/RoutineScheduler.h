#pragma once

#include "Engine/Core/Routine.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class TimeState;

enum class WaitKind : std::uint8_t {
    None,
    Frame,
    Seconds,
    RealSeconds,
    EndOfFrame,
    FixedUpdate,
    Condition,
    Routine
};

// What every pass of the scheduler reads comes first: with a pooled slot's reference counts it fills one
// cache line.
struct RoutineState {
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool resumeWhen = true;  // Condition: resume when condition() == resumeWhen
    long long readyFrame = 0;
    Routine::Handle handle = nullptr;
    double resumeAt = 0.0;
    World* world = nullptr;
    Component* owner = nullptr;  // routines are stopped before their component goes
    std::weak_ptr<RoutineState> awaited;
    std::function<bool()> condition;

    bool Done() const { return finished || stopped; }
    void FreeFrame();
    ~RoutineState() { FreeFrame(); }
};

// Owns every started routine and resumes each at its place in the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : _world(world) {}
    ~RoutineScheduler();

    RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineState& state);

    void ResumeFrameWaiters();
    void ResumeEndOfFrame();
    void ResumeFixedUpdate();
    void Sweep();
    std::size_t Count() const { return _routines.size(); }
    // A routine waits for the end of the frame or the next physics step: the passes that resume them run
    // only when some did since their last run.
    void NoteEndOfFrameWait() { ++_endOfFrameWaits; }
    void NoteFixedUpdateWait() { ++_fixedUpdateWaits; }

private:
    // Resumes, in start order, the routines listed when it begins whose wait is over by `ready`.
    template <class Ready>
    void ResumeWhere(Ready ready);
    static void Resume(RoutineState& state);

    World& _world;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    std::size_t _endOfFrameWaits = 0;
    std::size_t _fixedUpdateWaits = 0;
    bool _someDone = false;  // since the last sweep
};

}  // namespace engine
