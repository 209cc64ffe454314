#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

// Counter arithmetic that stays inside the 32-bit range instead of overflowing.
struct CounterMath {
    static int Saturate(std::int64_t value) {
        return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max()));
    }
    static int SaturatingAdd(int value, int delta) {
        return Saturate(static_cast<std::int64_t>(value) + delta);
    }
    // Profile counters never go below 0.
    static int AddClamped(int value, int delta) { return std::max(0, SaturatingAdd(value, delta)); }
};
