/*
 * Feeds made-up recordings to a ReplayDriver and counts how many recorded frames it plays for a
 * given number of window frames. Each call to Frame passes the real time of one window frame, and
 * the driver turns it into zero or more recorded frames according to speed and pause. Frame
 * returns true while the recording goes on and false once it has ended.
 */
#include "Apps/autoplay/ReplayDriver.h"

#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// A replay of `frames` frames of `seconds` each; the world need not hold the game.
engine::Replay Recording(int frames, double seconds) {
    engine::Replay replay;
    replay.header.gameVersion = std::string(engine::GameVersion());
    for (int i = 0; i < frames; ++i) replay.frames.push_back({static_cast<float>(seconds), seconds, 0, 0});
    return replay;
}

struct PacingCase {
    const char* name;
    ReplaySpeed speed;
    double recordedFrameSeconds;
    std::vector<engine::Key> keys;  // pressed before the first window frame
    int windowFrames;               // of 1/60 s each
    std::size_t expectedPlayed;
    std::size_t slack = 0;  // the rounding of summed frame times may leave one for the next window frame
};

TEST(ReplayDriver, PlaysRecordedFramesAtTheChosenSpeed) {
    // The expected count is window frames times speed: 30 at double speed give 60. For the
    // half-second frame, 31 window frames add up to about 0.517 s, just enough for one. Right
    // moves from normal to double speed, Left from double to normal, and Space pauses.
    const PacingCase cases[] = {
        {"1x keeps pace", ReplaySpeed::Normal, 1.0 / 60.0, {}, 30, 30, 1},
        {"2x plays two a frame", ReplaySpeed::Double, 1.0 / 60.0, {}, 30, 60, 1},
        {"8x plays eight a frame", ReplaySpeed::Eightfold, 1.0 / 60.0, {}, 10, 80, 1},
        {"a recorded frame longer than the catch-up cap still comes due",
         ReplaySpeed::Normal,
         0.5,
         {},
         31,
         1},
        {"paused plays nothing", ReplaySpeed::Normal, 1.0 / 60.0, {engine::Key::Space}, 30, 0},
        {"Right goes faster", ReplaySpeed::Normal, 1.0 / 60.0, {engine::Key::Right}, 30, 60, 1},
        {"Left goes slower", ReplaySpeed::Double, 1.0 / 60.0, {engine::Key::Left}, 30, 30, 1},
    };
    for (const PacingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto dir = std::filesystem::path(::testing::TempDir()) / "replay-driver";
        // A new world and driver for each case, so no time or frames carry over.
        engine::World world(engine::WorldConfig{.dataDirectory = dir});
        // 1000 frames are far more than the 80 that the fastest case plays, so Frame must stay
        // true throughout.
        ReplayDriver driver(world, Recording(1000, c.recordedFrameSeconds), c.speed);
        for (const engine::Key key : c.keys) {
            driver.Controls().FeedKey(key, true);
            driver.Controls().FeedKey(key, false);
        }
        for (int i = 0; i < c.windowFrames; ++i) ASSERT_TRUE(driver.Frame(1.0 / 60.0));
        // Slack allows a shortfall but no excess: with 30 expected and a slack of 1, both 29 and
        // 30 pass, while 31 fails below.
        EXPECT_GE(driver.FramesPlayed() + c.slack, c.expectedPlayed);
        EXPECT_LE(driver.FramesPlayed(), c.expectedPlayed);
    }
}

TEST(ReplayDriver, EndsWhenTheRecordingDoes) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "replay-driver-end";
    engine::World world(engine::WorldConfig{.dataDirectory = dir});
    // At the fastest speed a single window frame plays all five recorded frames, so the first call
    // already reports the end.
    ReplayDriver driver(world, Recording(5, 1.0 / 60.0), ReplaySpeed::Fastest);
    EXPECT_FALSE(driver.Frame(1.0 / 60.0));
    EXPECT_EQ(driver.FramesPlayed(), 5u);
    // The world advanced exactly one frame for each recorded one.
    EXPECT_EQ(world.Time().FrameCount(), 5);
}

}  // namespace
