/*
 * Feeds made-up frame times to AutoQualityController and checks when it moves along its ladder of
 * quality rungs, where a lowering raises Level() and a raise reduces it. Update takes the length
 * of a frame and the work done in it, both in seconds, so minutes of play are simulated without
 * waiting. The last test checks the averaging in FrameRateMeter.
 */
#include "Engine/Render/AutoQualityController.h"
#include "Engine/Render/FrameRateMeter.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr double TARGET = 1.0 / 60.0;

// Feeds `seconds` of frames of one cost; returns the simulated seconds after which the rung first changed
// (or -1).
double Feed(AutoQualityController& controller, double frameSeconds, double workSeconds, double seconds) {
    // The controller keeps its history between calls, so successive feeds join into one run.
    // Feeding stops at the first change, and the frame that caused it is counted in the result.
    for (double elapsed = 0.0; elapsed < seconds; elapsed += frameSeconds)
        if (controller.Update(frameSeconds, workSeconds)) return elapsed + frameSeconds;
    return -1.0;
}

TEST(AutoQualityController, SlowFramesLowerTheQualityAfterTheStatedSecondsAndNotBefore) {
    struct Case {
        const char* name;
        double frame;
        double work;
        bool lowers;
    };
    // Against a target of 16.7 ms, 58 fps is 17.2 ms and is tolerated, while 50 fps is 20 ms and
    // is not. The last row has long frames but only 4 ms of work, so lowering the quality would
    // gain nothing.
    const Case cases[] = {{"30 fps, all work", 1.0 / 30.0, 1.0 / 30.0, true},
                          {"50 fps, all work", 1.0 / 50.0, 1.0 / 50.0, true},
                          {"58 fps, within the margin", 1.0 / 58.0, 1.0 / 58.0, false},
                          {"held back by a 30 Hz display, little work", 1.0 / 30.0, 0.004, false}};
    for (const Case& c : cases) {
        AutoQualityController controller;
        const double changedAfter = Feed(controller, c.frame, c.work, 10.0);
        if (c.lowers) {
            // The change may come no earlier than 3 s and at most one frame later, so up to 3.033
            // s at 30 fps. The 1e-9 absorbs rounding in the summed time.
            EXPECT_GE(changedAfter, 3.0 - 1e-9) << c.name;
            EXPECT_LE(changedAfter, 3.0 + c.frame + 1e-9) << c.name;
            EXPECT_EQ(controller.Level(), 1) << c.name;
            EXPECT_LT(controller.Current().RenderScale, 1.f) << c.name;
        } else {
            EXPECT_LT(changedAfter, 0.0) << c.name;
            EXPECT_EQ(controller.Level(), 0) << c.name;
        }
    }
}

TEST(AutoQualityController, ASteadilySlowMachineWalksDownTheLadderToItsLastRung) {
    AutoQualityController controller;
    // This is 120 simulated seconds, long enough to reach the bottom, after which the level must
    // stay on the last rung.
    for (int i = 0; i < 1200; ++i) controller.Update(0.1, 0.1);
    EXPECT_EQ(controller.Level(), controller.LevelCount() - 1);
    EXPECT_EQ(controller.Current(), AutoQualityController::DefaultLadder().back());
    EXPECT_GT(controller.Current().ShadowUpdateInterval, 1);
}

TEST(AutoQualityController, RoomRaisesTheQualityAgainAndHitchesDoNotCount) {
    AutoQualityController controller;
    controller.Reset(3);
    // Frames paced to the display at 60 Hz but with little work in them leave room.
    const double raisedAfter = Feed(controller, TARGET, 0.003, 10.0);
    // A raise needs 5 s of room, longer than the 3 s for a lowering, and climbs a single rung,
    // from 3 to 2.
    EXPECT_NEAR(raisedAfter, 5.0, TARGET + 1e-9);
    EXPECT_EQ(controller.Level(), 2);

    // A single long frame among good ones breaks neither streak into a lowering.
    AutoQualityController steady;
    for (int i = 0; i < 600; ++i) {
        steady.Update(i % 120 == 0 ? 0.5 : TARGET, i % 120 == 0 ? 0.5 : 0.012);
        EXPECT_EQ(steady.Level(), 0) << "frame " << i;
    }
}

TEST(AutoQualityController, ARaiseThatDoesNotFitMakesTheNextRaiseWaitLonger) {
    AutoQualityController controller;
    controller.Reset(1);
    ASSERT_GT(Feed(controller, TARGET, 0.003, 6.0), 0.0);  // raised to rung 0 after 5 s
    ASSERT_EQ(controller.Level(), 0);
    ASSERT_GT(Feed(controller, 0.04, 0.04, 4.0), 0.0);  // too slow there: back to rung 1
    ASSERT_EQ(controller.Level(), 1);
    // The first raise took 5 s; after it failed, 9 s are not enough. The next line continues the
    // same wait, so the raise falls between 9 and 11 s.
    EXPECT_LT(Feed(controller, TARGET, 0.003, 9.0), 0.0) << "raised again as soon as before";
    EXPECT_GT(Feed(controller, TARGET, 0.003, 2.0), 0.0);
}

TEST(FrameRateMeter, ReportsFramesPerSecondPerWindow) {
    FrameRateMeter meter(0.5);
    int readings = 0;
    // The frames average 20 ms, hence 50 per second, and 60 of them last 1.2 s, which completes
    // two windows of half a second.
    for (int i = 0; i < 60; ++i) readings += meter.AddFrame(i % 2 == 0 ? 0.01 : 0.03) ? 1 : 0;
    EXPECT_EQ(readings, 2);
    EXPECT_NEAR(meter.FramesPerSecond(), 50.0, 0.5);
    EXPECT_NEAR(meter.WorstFrameMilliseconds(), 30.0, 1e-6);
    EXPECT_FALSE(meter.AddFrame(0.0));
}

}  // namespace
}  // namespace engine
