/*
 * Saves a running recording when the process is about to die. The constructor publishes the
 * recorder in a global, prepares the message and installs handlers for signals, termination and
 * sanitizer death. Each handler may reach SaveOnce, which flushes the recorder and prints the
 * message, and then the process goes on to its earlier handler or its default end. The destructor
 * puts the earlier handlers back before it clears the recorder.
 */
#include "Engine/Core/ReplayCrashGuard.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/ReplayRecorder.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

// Present only in sanitizer builds: their reports end the process without a signal.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime's own name
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace engine {

namespace {

constexpr int SIGNALS[] = {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS, SIGTERM, SIGINT, SIGHUP};
constexpr int SIGNAL_COUNT = sizeof(SIGNALS) / sizeof(SIGNALS[0]);

// The one guarded recorder: signal and terminate handlers cannot be handed an object.
std::atomic<ReplayRecorder*> g_recorder{nullptr};
// One crash can pass through several handlers, so this flag lets only the first of them save.
std::atomic<bool> g_saved{false};
// Formatted ahead of time, because a signal handler may not safely call snprintf; write is allowed
// there.
char g_message[1024];
std::size_t g_messageLength = 0;
struct sigaction g_previous[SIGNAL_COUNT];
std::terminate_handler g_previousTerminate = nullptr;

void SaveOnce() noexcept {
    ReplayRecorder* recorder = g_recorder.load();
    if (recorder == nullptr || g_saved.exchange(true)) return;
    recorder->FlushFromSignal();
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, g_message, g_messageLength);
}

int SignalIndex(int signal) {
    for (int i = 0; i < SIGNAL_COUNT; ++i)
        if (SIGNALS[i] == signal) return i;
    return -1;
}

bool IsTerminationRequest(int signal) {
    return signal == SIGTERM || signal == SIGINT || signal == SIGHUP;
}

void OnSignal(int signal, siginfo_t* info, void* context) {
    const int index = SignalIndex(signal);
    // True if a real handler was installed before the guard. With one in place SIGTERM skips the
    // save and goes straight to it, while SIGSEGV saves first and then goes to it.
    const bool handledBefore =
        index >= 0 && ((g_previous[index].sa_flags & SA_SIGINFO) != 0 ||
                       (g_previous[index].sa_handler != SIG_DFL && g_previous[index].sa_handler != SIG_IGN));
    // A window's own quit on a termination request ends the session the normal way.
    if (!(handledBefore && IsTerminationRequest(signal))) SaveOnce();
    // Whoever handled the signal before (a sanitizer's report) goes on; else the default action.
    if (index >= 0) {
        const struct sigaction& previous = g_previous[index];
        if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
        if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN &&
            previous.sa_handler != nullptr) {
            previous.sa_handler(signal);
            return;
        }
    }
    // The signal is blocked while its own handler runs, so the raised one stays pending and takes
    // the default action once this handler returns.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void OnSanitizerDeath() {
    SaveOnce();
}

void OnTerminate() {
    if (const std::exception_ptr current = std::current_exception()) {
        // Rethrowing is the way to get at the message of an exception known only by its pointer.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            Log::Error("Uncaught exception: {}", e.what());
        } catch (...) {
            Log::Error("Uncaught exception");
        }
    }
    // The abort raises SIGABRT and enters OnSignal, where the second save does nothing because the
    // flag is already set.
    SaveOnce();
    std::abort();
}

}  // namespace

ReplayCrashGuard::ReplayCrashGuard(ReplayRecorder& recorder) {
    ReplayRecorder* expected = nullptr;
    if (!g_recorder.compare_exchange_strong(expected, &recorder)) return;
    _active = true;
    g_saved = false;
    const int length = std::snprintf(g_message, sizeof g_message,
                                     "[deadlanes] [error] The game stopped; the replay of this session so "
                                     "far is %s\n",
                                     recorder.File().c_str());
    // snprintf returns the length the full text would need, so a result of 1500 is cut to the 1023
    // characters that the buffer really holds.
    g_messageLength = length < 0 ? 0 : std::min(static_cast<std::size_t>(length), sizeof g_message - 1);
    struct sigaction action {};
    action.sa_sigaction = OnSignal;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    for (int i = 0; i < SIGNAL_COUNT; ++i) sigaction(SIGNALS[i], &action, &g_previous[i]);
    g_previousTerminate = std::set_terminate(OnTerminate);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(OnSanitizerDeath);
}

ReplayCrashGuard::~ReplayCrashGuard() {
    // A guard that lost the race for the recorder installed nothing, and must not restore handlers
    // that belong to the active one.
    if (!_active) return;
    for (int i = 0; i < SIGNAL_COUNT; ++i) sigaction(SIGNALS[i], &g_previous[i], nullptr);
    std::set_terminate(g_previousTerminate);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(nullptr);
    g_recorder = nullptr;
}

}  // namespace engine
