#pragma once

namespace engine {

class ReplayRecorder;

// While it lives, a crash (fatal signal, termination request) or an uncaught exception writes what the
// recorder still holds and names the file on the standard error before the process ends. Signal handlers
// and the terminate handler are process-wide, so only one guard may live at a time; a second one does
// nothing.
class ReplayCrashGuard {
public:
    explicit ReplayCrashGuard(ReplayRecorder& recorder);
    ~ReplayCrashGuard();
    ReplayCrashGuard(const ReplayCrashGuard&) = delete;
    ReplayCrashGuard& operator=(const ReplayCrashGuard&) = delete;

    bool Active() const { return _active; }

private:
    bool _active = false;
};

}  // namespace engine
