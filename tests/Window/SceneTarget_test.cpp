/*
 * Runs SceneTarget::ScaledSize over a table of window sizes and scales and compares the results,
 * without opening a window.
 */
#include "Engine/Platform/Sdl/SceneTarget.h"

#include <gtest/gtest.h>

#include <limits>

using engine::sdl::SceneTarget;

namespace {

TEST(SceneTargetTest, ScaledSizeRoundsAndStaysWithinOnePixelAndTheWindow) {
    const struct {
        int width;
        int height;
        float scale;
        glm::ivec2 expected;
    } cases[] = {
        {1280, 720, 0.5f, {640, 360}}, {1280, 720, 1.f, {1280, 720}},
        {1281, 721, 0.5f, {641, 361}},  // halves round away from zero
        {1280, 720, 2.f, {1280, 720}},  // never larger than the window
        {1280, 720, 0.f, {128, 72}},    // never below a tenth
        {3, 3, 0.1f, {1, 1}},          {1280, 720, std::numeric_limits<float>::quiet_NaN(), {1280, 720}},
    };
    // At scale 0.1 a side of 3 comes to 0.3, which would round to 0, so the result is held at 1. A
    // NaN scale gives the full size.
    for (const auto& c : cases)
        EXPECT_EQ(SceneTarget::ScaledSize(c.width, c.height, c.scale), c.expected)
            << c.width << "x" << c.height << " at " << c.scale;
}

}  // namespace
