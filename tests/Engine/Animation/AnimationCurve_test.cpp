/*
 * Checks curve values against numbers worked out by hand or by a second Hermite formula, then the
 * handling of keys and the time span. A key is written as time, value, in tangent, out tangent. A
 * segment uses the out tangent of its left key and the in tangent of its right one, and outside
 * the keys the nearest end value holds.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

namespace {

struct CurveCase {
    const char* name;
    AnimationCurve curve;
    float time;
    float expected;
};

// Cubic Hermite of one segment, written out independently of the curve code.
float Hermite(float t0, float v0, float out0, float t1, float v1, float in1, float t) {
    // Tangents are slopes per unit of time while s runs from 0 to 1 over the segment, so the
    // tangent terms are multiplied by the span.
    const float span = t1 - t0;
    const float s = (t - t0) / span;
    return (2 * s * s * s - 3 * s * s + 1) * v0 + (s * s * s - 2 * s * s + s) * span * out0 +
           (-2 * s * s * s + 3 * s * s) * v1 + (s * s * s - s * s) * span * in1;
}

// The segments last 1 and 2, and the middle key has different in and out tangents, so a forgotten
// span or swapped tangents would change the results.
const AnimationCurve THREE_KEYS({{0.f, 0.f, 0.f, 2.f}, {1.f, 1.f, -1.f, 0.5f}, {3.f, -1.f, 0.f, 0.f}});

TEST(AnimationCurve, EvaluatesKeysSegmentsAndClampsOutside) {
    const float inf = std::numeric_limits<float>::infinity();
    // For the slow start, s = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. An infinite tangent
    // makes a step: the left value 1 still holds at 0.9.
    const CurveCase cases[] = {
        {"first key", THREE_KEYS, 0.f, 0.f},
        {"middle key", THREE_KEYS, 1.f, 1.f},
        {"last key", THREE_KEYS, 3.f, -1.f},
        {"first segment uses out and in tangents", THREE_KEYS, 0.3f, Hermite(0, 0, 2, 1, 1, -1, 0.3f)},
        {"second segment", THREE_KEYS, 2.2f, Hermite(1, 1, 0.5f, 3, -1, 0, 2.2f)},
        {"before the first key", THREE_KEYS, -5.f, 0.f},
        {"after the last key", THREE_KEYS, 10.f, -1.f},
        {"linear midpoint", AnimationCurve::Linear(1.f, 2.f, 3.f, 6.f), 2.f, 4.f},
        {"linear quarter", AnimationCurve::Linear(0.f, 0.f, 1.f, 8.f), 0.25f, 2.f},
        {"ease in-out midpoint", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.5f, 0.5f},
        {"ease in-out starts slowly", AnimationCurve::EaseInOut(0.f, 0.f, 1.f, 1.f), 0.25f, 0.15625f},
        {"constant", AnimationCurve::Constant(0.f, 2.f, 7.f), 1.3f, 7.f},
        {"empty curve", AnimationCurve(), 1.f, 0.f},
        {"single key everywhere", AnimationCurve({{2.f, 5.f, 1.f, 1.f}}), -1.f, 5.f},
        {"infinite tangent holds the value", AnimationCurve({{0.f, 1.f, 0.f, inf}, {1.f, 3.f, 0.f, 0.f}}),
         0.9f, 1.f},
        {"keys given out of order are sorted", AnimationCurve({{1.f, 4.f, 4.f, 4.f}, {0.f, 0.f, 4.f, 4.f}}),
         0.5f, 2.f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f);
    }
}

TEST(AnimationCurve, KeysAtTheSameTimeMakeAJumpToTheLaterOne) {
    AnimationCurve curve = AnimationCurve::Constant(0.f, 2.f, 1.f);
    // Constant already gives keys at 0 and 2, so these two become numbers 1 and 2 of four. Equal
    // times keep the order of adding, and at the shared time the later key wins.
    curve.AddKey({1.f, 1.f, 0.f, 0.f});
    curve.AddKey({1.f, 5.f, 0.f, 0.f});
    EXPECT_NEAR(curve.Evaluate(0.999f), 1.f, 1e-3f);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.f), 5.f);
    ASSERT_EQ(curve.Keys().size(), 4u);
    EXPECT_FLOAT_EQ(curve.Keys()[2].Value, 5.f);
}

TEST(AnimationCurve, ReportsItsTimeSpan) {
    const AnimationCurve curve({{0.5f, 0.f, 0.f, 0.f}, {2.f, 1.f, 0.f, 0.f}});
    EXPECT_FLOAT_EQ(curve.FirstKeyTime(), 0.5f);
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 2.f);
    // Measured from the first key and not from 0: 2 - 0.5 = 1.5. A curve without keys has length
    // 0.
    EXPECT_FLOAT_EQ(curve.Length(), 1.5f);
    EXPECT_FLOAT_EQ(AnimationCurve().Length(), 0.f);
}

}  // namespace
