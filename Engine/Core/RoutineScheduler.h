#pragma once

#include "Engine/Core/Routine.h"

#include <memory>
#include <vector>

namespace engine {

class TimeState;

enum class WaitKind { None, Frame, Seconds, RealSeconds, EndOfFrame, FixedUpdate, Condition, Routine };

struct RoutineState {
    Routine::Handle handle = nullptr;
    Component* owner = nullptr;  // routines are stopped before their component goes
    World* world = nullptr;
    WaitKind wait = WaitKind::None;
    long long readyFrame = 0;
    double resumeAt = 0.0;
    std::function<bool()> condition;
    bool resumeWhen = true;  // Condition: resume when condition() == resumeWhen
    std::weak_ptr<RoutineState> awaited;
    bool running = false;
    bool finished = false;
    bool stopped = false;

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

private:
    // Resumes, in start order, the routines listed when it begins whose wait is over by `ready`.
    template <class Ready>
    void ResumeWhere(Ready ready);
    static void Resume(RoutineState& state);

    World& _world;
    std::vector<std::shared_ptr<RoutineState>> _routines;
};

}  // namespace engine
