/*
 * Prints to stderr the milliseconds passed since a launch time in nanoseconds taken from the
 * environment, or nothing when that is unset.
 */
#pragma once
#include <chrono>
#include <cstdio>
#include <cstdlib>
inline void Probe(const char* what) {
    static const char* l = std::getenv("DEADLANES_LAUNCH_NS");
    if (!l) return;
    long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    std::fprintf(stderr, "PROBE %7.1f ms %s\n", (now - std::atoll(l)) * 1e-6, what);
}
