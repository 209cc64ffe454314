/*
 * Starts routines, resumes those whose wait is over and discards the finished ones. Start takes
 * the coroutine frame, lists the state here and with its owner, and resumes it for the first time;
 * later passes test each listed state and call Resume, which notes whether the coroutine ended. A
 * finished or stopped state stays listed until Sweep, so Sweep must not run inside a pass, which
 * works with raw state pointers.
 */
#include "Engine/Core/RoutineScheduler.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/World.h"

#include <algorithm>

namespace engine {

void RoutineState::FreeFrame() {
    if (handle) {
        Routine::Handle h = handle;
        // Cleared before destroy, so that destructors of the coroutine's locals that reach this
        // state again find no frame to free twice.
        handle = nullptr;
        h.destroy();
    }
    condition = nullptr;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : _routines) {
        state->stopped = true;
        state->FreeFrame();
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    auto state = std::allocate_shared<RoutineState>(SizedPoolAllocator<RoutineState>(&_world.SlotPools()));
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->owner = &owner;
    state->world = &_world;
    _routines.push_back(state);
    if (!owner._routines) owner._routines = std::make_unique<std::vector<std::shared_ptr<RoutineState>>>();
    owner._routines->push_back(state);
    RoutineHandle handle{state};
    // Runs the body at once up to its first wait; a routine that never waits is already finished
    // when Start returns.
    Resume(*state);
    return handle;
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.Done()) return;
    state.stopped = true;
    if (state.world != nullptr) state.world->Routines()._someDone = true;
    // A routine that stops itself keeps its frame until it suspends.
    if (!state.running) state.FreeFrame();
}

void RoutineScheduler::Resume(RoutineState& state) {
    if (state.Done() || !state.handle) return;
    state.wait = WaitKind::None;
    state.running = true;
    state.handle.resume();
    state.running = false;
    // Only a suspended coroutine may be asked done(); the final suspend keeps the frame alive for
    // this check.
    if (state.handle && state.handle.done()) state.finished = true;
    // Also catches a routine stopped during its own resume, whose frame Stop left in place.
    if (state.Done()) {
        state.FreeFrame();
        if (state.world != nullptr) state.world->Routines()._someDone = true;
    }
}

namespace {
bool FrameReady(const RoutineState& s, const World& world) {
    const TimeState& time = world.Time();
    switch (s.wait) {
        case WaitKind::Frame:
            return time.FrameCount() >= s.readyFrame;
        case WaitKind::Seconds:
            return time.FrameCount() >= s.readyFrame && time.Time() >= s.resumeAt;
        case WaitKind::RealSeconds:
            return time.FrameCount() >= s.readyFrame && time.RealtimeSinceStartup() >= s.resumeAt;
        case WaitKind::Condition:
            // An empty condition counts as met; otherwise WaitUntil resumes on true and WaitWhile
            // on false.
            return time.FrameCount() >= s.readyFrame && (!s.condition || s.condition() == s.resumeWhen);
        case WaitKind::Routine: {
            const auto awaited = s.awaited.lock();
            return !awaited || awaited->Done();
        }
        default:
            return false;
    }
}
}  // namespace

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Fixed up front: with 5 routines listed, one started during the pass lands at index 5 and is
    // left for a later pass.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A crowd's routines lie far apart: ask for the next states, frames and owners ahead of their turn.
        if (i + 8 < count) __builtin_prefetch(_routines[i + 8].get());
        if (i + 4 < count) {
            const RoutineState& ahead = *_routines[i + 4];
            __builtin_prefetch(ahead.handle ? ahead.handle.address() : nullptr);
            __builtin_prefetch(ahead.owner);
        }
        // States live until Sweep; the list may grow (and move) while routines start others.
        RoutineState* state = _routines[i].get();
        // The running check keeps a pass begun from within a routine from resuming that same
        // coroutine again, which the language forbids.
        if (!state->Done() && !state->running && ready(*state)) Resume(*state);
    }
}

void RoutineScheduler::ResumeFrameWaiters() {
    ResumeWhere([this](const RoutineState& state) { return FrameReady(state, _world); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    if (_endOfFrameWaits == 0) return;
    _endOfFrameWaits = 0;  // waits noted while resuming are for the next frame
    ResumeWhere([](const RoutineState& state) { return state.wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::ResumeFixedUpdate() {
    if (_fixedUpdateWaits == 0) return;
    _fixedUpdateWaits = 0;
    ResumeWhere([](const RoutineState& state) { return state.wait == WaitKind::FixedUpdate; });
}

void RoutineScheduler::Sweep() {
    if (!_someDone) return;
    _someDone = false;
    std::erase_if(_routines, [](const auto& state) {
        if (!state->Done()) return false;
        // Drops the owner's shared reference too; handles hold weak ones and do not keep the state
        // alive.
        if (Component* owner = state->owner; owner != nullptr && owner->_routines)
            std::erase(*owner->_routines, state);
        return true;
    });
}

}  // namespace engine
