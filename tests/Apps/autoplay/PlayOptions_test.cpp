/*
 * Checks how command-line words become PlayOptions and how a SessionSummary becomes JSON, without
 * starting the game. ParsePlayOptions either returns options or returns nothing and fills the
 * error text. Screen size is read through ScreenWidthOf and ScreenHeightOf, since it depends on
 * several options together.
 */
#include "Apps/autoplay/PlayOptions.h"
#include "Apps/autoplay/SessionSummary.h"

#include <gtest/gtest.h>

namespace {

TEST(PlayOptions, ReadsEveryOption) {
    std::string error;
    const auto options =
        ParsePlayOptions({"--sessions", "4", "--seed", "99", "--strategy", "monkey", "--max-frames", "500",
                          "--store-dir", "/tmp/x", "--cheats", "--fresh-profile"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->Sessions, 4);
    EXPECT_EQ(options->Seed, 99u);
    EXPECT_EQ(options->Strategy, "monkey");
    EXPECT_EQ(options->MaxFrames, 500);
    EXPECT_EQ(options->StoreDir, "/tmp/x");
    EXPECT_TRUE(options->Cheats);
    EXPECT_TRUE(options->FreshProfile);
    // The cheat panel's lowest buttons need a tall screen.
    EXPECT_EQ(ScreenWidthOf(*options), 1080);
    EXPECT_EQ(ScreenHeightOf(*options), 2160);
}

// The session tests pass these names as plain text, so renaming a strategy has to be carried over
// to them.
TEST(PlayOptions, EveryStrategyHasItsName) {
    for (const char* name : {"idle", "novice", "competent", "monkey"}) {
        std::string error;
        const auto options = ParsePlayOptions({"--strategy", name}, error);
        ASSERT_TRUE(options) << name << ": " << error;
        EXPECT_EQ(options->Strategy, name);
    }
}

TEST(PlayOptions, ScreenSize) {
    std::string error;
    const auto plain = ParsePlayOptions({}, error);
    ASSERT_TRUE(plain);
    EXPECT_EQ(ScreenWidthOf(*plain), 1280);
    EXPECT_EQ(ScreenHeightOf(*plain), 720);
    // An explicit size wins over the tall 1080x2160 screen that --cheats would otherwise choose.
    const auto chosen = ParsePlayOptions({"--cheats", "--screen", "800x600"}, error);
    ASSERT_TRUE(chosen) << error;
    EXPECT_EQ(ScreenWidthOf(*chosen), 800);
    EXPECT_EQ(ScreenHeightOf(*chosen), 600);
}

TEST(PlayOptions, RejectsBadInput) {
    // Covers zero, negative, non-numeric and missing values, an unknown name, an empty path and an
    // unknown option. "12ab" must fail as a whole instead of being read as 12.
    const std::vector<std::vector<std::string>> cases = {
        {"--sessions", "0"},    {"--sessions", "x"}, {"--sessions"},      {"--strategy", "clever"},
        {"--max-frames", "-5"}, {"--seed", "12ab"},  {"--store-dir", ""}, {"--unknown"},
    };
    for (const auto& args : cases) {
        // Fresh for each case, so a message left by an earlier one can't satisfy the check below.
        std::string error;
        EXPECT_FALSE(ParsePlayOptions(args, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(SessionSummary, ReplayComparisonLeavesOutMachineFigures) {
    SessionSummary summary;
    summary.KillsByKind["Casual"] = 3;
    summary.WallSeconds = 1.5;
    summary.PeakMemoryKb = 100;
    const engine::Json full = summary.ToJson();
    // With false, the figures that depend on the machine are left out, so two sessions with the
    // same course compare equal; the kills are part of that course.
    const engine::Json replay = summary.ToJson(false);
    EXPECT_EQ(full["kills"]["Casual"], 3);
    EXPECT_TRUE(full.contains("wall_seconds"));
    EXPECT_FALSE(replay.contains("wall_seconds"));
    EXPECT_FALSE(replay.contains("peak_memory_kb"));
    EXPECT_FALSE(replay.contains("resident_memory_kb"));
}

}  // namespace
