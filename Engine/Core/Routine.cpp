/*
 * Turns every co_await in a timed routine into a wait written into its RoutineState, and owns the
 * coroutine frame until the scheduler takes it. An await_transform overload stores the wait kind
 * with the time, condition or routine it depends on; the coroutine then suspends, and the
 * scheduler's passes read those fields to decide when to resume it. The state pointer must be set
 * before the first resume, since the overloads work through it.
 */
#include "Engine/Core/Routine.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RoutineScheduler.h"
#include "Engine/Core/World.h"

#include <exception>

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = other._handle;
        other._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing recovers the exception's type; since nothing leaves this function, the
        // coroutine goes on to its final suspend and counts as finished.
        throw;
    } catch (const std::exception& e) {
        Log::Error("A routine failed: {}", e.what());
    } catch (...) {
        Log::Error("A routine failed");
    }
}

namespace {
std::suspend_always WaitFrames(RoutineState* state, WaitKind kind) {
    state->wait = kind;
    // A wait begun in frame 10 is ready in frame 11 at the earliest, so even zero seconds or a
    // condition already met costs one frame.
    state->readyFrame = state->world->Time().FrameCount() + 1;
    return {};
}
}  // namespace

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    return WaitFrames(state, WaitKind::Frame);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait) {
    state->resumeAt = state->world->Time().Time() + static_cast<double>(wait.seconds);
    return WaitFrames(state, WaitKind::Seconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait) {
    state->resumeAt = state->world->Time().RealtimeSinceStartup() + static_cast<double>(wait.seconds);
    return WaitFrames(state, WaitKind::RealSeconds);
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame) {
    state->wait = WaitKind::EndOfFrame;
    state->world->Routines().NoteEndOfFrameWait();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate) {
    state->wait = WaitKind::FixedUpdate;
    state->world->Routines().NoteFixedUpdateWait();
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil wait) {
    state->condition = std::move(wait.condition);
    state->resumeWhen = true;
    return WaitFrames(state, WaitKind::Condition);
}

std::suspend_always Routine::promise_type::await_transform(WaitWhile wait) {
    state->condition = std::move(wait.condition);
    state->resumeWhen = false;
    return WaitFrames(state, WaitKind::Condition);
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(Routine child) {
    // With no owner to start it on, the child is destroyed unstarted and the parent carries on
    // without suspending.
    if (state->owner == nullptr) return {true};
    return await_transform(state->owner->StartCoroutine(std::move(child)));
}

Routine::promise_type::MaybeSuspend Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (!other.IsRunning()) return {true};
    state->wait = WaitKind::Routine;
    // A weak reference: waiting does not keep the other routine's state alive, and an expired one
    // counts as finished.
    state->awaited = other._state;
    return {false};
}

bool RoutineHandle::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->Done();
}

void RoutineHandle::Stop() {
    if (const auto state = _state.lock()) RoutineScheduler::Stop(*state);
}

}  // namespace engine
