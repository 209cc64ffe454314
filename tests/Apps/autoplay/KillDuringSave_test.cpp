#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

constexpr int TRIALS = 300;
// The child is killed within this many microseconds of its start; it saves continually once running.
constexpr int MAX_KILL_DELAY_US = 30000;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

pid_t StartChurn(const std::filesystem::path& store) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(PROFILE_CHURN_PATH, PROFILE_CHURN_PATH, store.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    return pid;
}

// A process that saves the profile in a loop is killed at random moments, hundreds of times; after each
// kill the stored profile must be the last one saved or the one being saved: readable, never fresh, and
// never older than what an earlier trial found.
TEST(KillDuringSave, StoredProfileIsTheOldOrTheNewOneNeverLost) {
    const auto store =
        std::filesystem::temp_directory_path() / ("deadlanes-kill-save-" + std::to_string(getpid()));
    std::filesystem::remove_all(store);
    std::filesystem::create_directories(store);
    std::mt19937 random(20261230u);
    std::uniform_int_distribution<int> delay(0, MAX_KILL_DELAY_US);

    int lastMoney = 0;
    int killedMidRun = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        const pid_t child = StartChurn(store);
        ASSERT_GT(child, 0);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++killedMidRun;
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the churn read back a wrong profile";

        const auto file = store / engine::KeyValueStore::FILE_NAME;
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastMoney, 0) << "trial " << trial << ": the store vanished after a save";
            continue;
        }
        const engine::KeyValueStore reopened(store);
        ASSERT_TRUE(reopened.HasKey(PrefsManager::PLAYER_KEY)) << "trial " << trial << ": " << ReadFile(file);
        std::string error;
        const auto profile = PlayerSaveFormat::Read(reopened.GetString(PrefsManager::PLAYER_KEY), error);
        ASSERT_TRUE(profile) << "trial " << trial << ": unreadable profile: " << error;
        ASSERT_GE(profile->Money(), lastMoney) << "trial " << trial << ": an older profile came back";
        ASSERT_GE(profile->Money(), 1) << "trial " << trial << ": a fresh profile came back";
        lastMoney = profile->Money();
    }
    EXPECT_GT(killedMidRun, TRIALS / 2);
    EXPECT_GT(lastMoney, TRIALS / 2) << "too few saves happened between the kills to test anything";
    for (const auto& entry : std::filesystem::directory_iterator(store))
        EXPECT_TRUE(entry.path().filename() == engine::KeyValueStore::FILE_NAME ||
                    entry.path().filename().string().find(".tmp") != std::string::npos)
            << "unexpected file " << entry.path();
    std::filesystem::remove_all(store);
}

}  // namespace
