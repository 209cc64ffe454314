/*
 * Plays whole sessions with AutoPlayer on the real scenes and checks the SessionSummary that each
 * one returns. A test builds PlayOptions, waits for the main menu and then plays; it is skipped
 * when the menu never shows or the session does not start. The checks cover repeatability for a
 * fixed seed, the outcome of a passive player, and the money that reaches the store on disk.
 */
#include "Apps/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include <filesystem>
#include <vector>

namespace {

constexpr const char* NO_MENU = "the game scenes show no main menu yet";
constexpr const char* NO_SESSION = "the game scene does not start a session yet";
// Compared with SessionSummary::End, so it has to match the player's own text exactly; otherwise a
// session that never started would fail the tests instead of skipping them.
constexpr const char* NOT_STARTED = "session did not start";

// Sessions on the real scenes; skipped while the game's scenes are not built yet.
class AutoPlayerTest : public ::testing::Test {
protected:
    static PlayOptions Options(const std::string& strategy, std::uint32_t seed) {
        PlayOptions options;
        options.Strategy = strategy;
        options.Seed = seed;
        // Frame limits, not clock time: 14400 frames are four minutes at 60 frames a second, and
        // the menu gets 1800 frames, or 30 seconds.
        options.MaxFrames = 60 * 60 * 4;
        options.MenuTimeoutFrames = 60 * 30;
        options.FreshProfile = true;
        return options;
    }
    // An exact match on three ends; any other text, NOT_STARTED included, counts as not ended.
    static bool Ended(const SessionSummary& summary) {
        return summary.End == "game_over" || summary.End == "menu_exit" || summary.End == "frame_limit";
    }
};

// One strategy per case, so that ctest can run them side by side.
class AutoPlayerDeterminismTest : public AutoPlayerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AutoPlayerDeterminismTest, SameSeedAndStrategyGiveTheSameSessions) {
    // Two players one after the other on the same seed and strategy.
    const auto play = [](PlayOptions options, std::vector<SessionSummary>& out) {
        // Local to the lambda, so the first player is destroyed before the second one is built.
        AutoPlayer player(options);
        if (!player.WaitForMainMenu()) return false;
        for (int session = 0; session < 2; ++session) out.push_back(player.PlaySession(session));
        return true;
    };
    const char* strategy = GetParam();
    PlayOptions options = Options(strategy, 7);
    options.Cheats = true;
    std::vector<SessionSummary> first, second;
    if (!play(options, first)) GTEST_SKIP() << NO_MENU;
    // front() is valid here because play returns true only after adding two summaries.
    if (first.front().End == NOT_STARTED) GTEST_SKIP() << NO_SESSION;
    ASSERT_TRUE(play(options, second));
    for (std::size_t i = 0; i < first.size(); ++i) {
        // ToJson(false) leaves out running time and memory use, which differ between identical
        // sessions.
        EXPECT_EQ(first[i].ToJson(false), second[i].ToJson(false)) << strategy << " session " << i;
        EXPECT_TRUE(Ended(first[i])) << first[i].End;
    }
}

INSTANTIATE_TEST_SUITE_P(Strategies, AutoPlayerDeterminismTest,
                         ::testing::Values("competent", "novice", "monkey"));

TEST_F(AutoPlayerTest, IdleSessionEndsInGameOverAndCreditsTheProfile) {
    AutoPlayer player(Options("idle", 3));
    if (!player.WaitForMainMenu()) GTEST_SKIP() << NO_MENU;
    const SessionSummary summary = player.PlaySession(0);
    if (summary.End == NOT_STARTED) GTEST_SKIP() << NO_SESSION;
    EXPECT_EQ(summary.End, "game_over");
    EXPECT_GE(summary.WavesReached, 1);
    // Integer division rounds down, so a score of 101 needs at least 50 credited.
    EXPECT_EQ(summary.MoneyCredited >= summary.Score / 2, true);
    EXPECT_EQ(summary.Rages, 0);
    EXPECT_EQ(summary.GrenadesThrown, 0);
}

TEST_F(AutoPlayerTest, CreditedMoneyIsInTheStoredProfile) {
    const auto store = std::filesystem::temp_directory_path() / "deadlanes-autoplay-test-store";
    // A skip or a failed assertion leaves the folder behind, so it is cleared before use as well
    // as at the end.
    std::filesystem::remove_all(store);
    PlayOptions options = Options("competent", 11);
    options.StoreDir = store;
    int credited = 0;
    {
        // The inner block destroys the player before the store is opened again, so the money
        // compared below is what was written to disk.
        AutoPlayer player(options);
        if (!player.WaitForMainMenu()) GTEST_SKIP() << NO_MENU;
        const SessionSummary summary = player.PlaySession(0);
        if (summary.End == NOT_STARTED) GTEST_SKIP() << NO_SESSION;
        ASSERT_TRUE(Ended(summary)) << summary.End;
        credited = summary.MoneyCredited;
    }
    const Player fresh;
    engine::KeyValueStore stored(store);
    // The session began with a fresh profile, so the stored total must be a new Player's starting
    // money plus the credit.
    EXPECT_EQ(PrefsManager::LoadPlayer(stored).Money(), fresh.Money() + credited);
    std::filesystem::remove_all(store);
}

}  // namespace
