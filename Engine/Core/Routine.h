#pragma once

#include "Engine/Core/Coroutine.h"

#include <functional>
#include <memory>

namespace engine {

class Component;
class World;
struct RoutineState;

// Awaitables of a timed routine.
struct NextFrame {};  // resumes on the next frame
struct WaitForSeconds {
    float seconds;
};  // seconds of scaled game time
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};   // the end of the current frame
struct WaitForFixedUpdate {};  // after the next physics step
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class RoutineHandle;

// The return type of a timed routine: `Routine Walk() { ...; co_await NextFrame{}; ... }`.
// Nothing runs until it is started on a component; awaiting another Routine starts it on the same
// component and resumes when it has finished.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(other._handle) { other._handle = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine frame over to the scheduler.
    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(_handle); }

    struct promise_type {
        RoutineState* state = nullptr;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds wait);
        std::suspend_always await_transform(WaitForSecondsRealtime wait);
        std::suspend_always await_transform(WaitForEndOfFrame);
        std::suspend_always await_transform(WaitForFixedUpdate);
        std::suspend_always await_transform(WaitUntil wait);
        std::suspend_always await_transform(WaitWhile wait);
        struct MaybeSuspend {
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        MaybeSuspend await_transform(Routine child);
        MaybeSuspend await_transform(const RoutineHandle& other);
    };

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle = nullptr;
};

// What a caller keeps of a started routine: tells whether it still runs and stops it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    // Stopping a finished or never started routine is harmless.
    void Stop();
    explicit operator bool() const { return IsRunning(); }

private:
    friend struct Routine::promise_type;
    std::weak_ptr<RoutineState> _state;
};

}  // namespace engine
