/*
 * Measures the splash's logo fade in simulated world time. A run sets the logo's colour, starts
 * the splash and steps the backend until the callback fires, so the elapsed seconds show which
 * phases took place.
 */
#include "GameAssets/UI/SplashScreen/Scripts/SplashScreen.h"

#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

namespace {

class SplashScreenTest : public ::testing::Test {
protected:
    SplashScreenTest() { _splash.SetSceneRefs({.Logo = &_logo}); }

    // Seconds until the splash calls back.
    float Run(float startAlpha) {
        // The red, green and blue values differ so that a fade touching more than alpha would show
        // up.
        _logo.Color = engine::Vec4(0.2f, 0.4f, 0.6f, startAlpha);
        bool done = false;
        _splash.ShowSplash([&done] { done = true; });
        const double start = _scene.World.Time().Time();
        // The step limit turns a callback that never comes into a failure instead of an endless
        // loop.
        EXPECT_TRUE(_scene.Backend.StepUntil([&done] { return done; }, 1000));
        return static_cast<float>(_scene.World.Time().Time() - start);
    }

    ScreenScene _scene;
    engine::Image& _logo = _scene.Picture("Logo", _scene.Ui);
    SplashScreen& _splash = _scene.Ui.AddComponent<SplashScreen>();
};

TEST_F(SplashScreenTest, FadesInHoldsAndFadesOut) {
    const float seconds = Run(0.f);
    EXPECT_NEAR(seconds, 0.9f + 1.5f + 0.9f, 0.1f);
    EXPECT_EQ(_logo.Color.a, 0.f);
    EXPECT_FLOAT_EQ(_logo.Color.r, 0.2f);
}

TEST_F(SplashScreenTest, OpaqueLogoSkipsTheFadeIn) {
    const float seconds = Run(1.f);
    EXPECT_NEAR(seconds, 1.5f + 0.9f, 0.1f);
}

TEST_F(SplashScreenTest, HeldAtFullAlpha) {
    _logo.Color.a = 0.f;
    _splash.ShowSplash({});
    // 1.5 s falls inside the hold, which lasts from 0.9 s to 0.9 + 1.5 = 2.4 s.
    _scene.Backend.StepSeconds(1.5f);
    EXPECT_EQ(_logo.Color.a, 1.f);
}

}  // namespace
