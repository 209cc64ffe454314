#include "Engine/Core/KeyValueStore.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"

#include "Engine/Core/Json.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

namespace {

constexpr int TRIALS = 300;
// Once the child has saved in this trial it is killed within this many microseconds; a save takes a few
// milliseconds (flushes to disk), so the kills land at every point of a save.
constexpr int MAX_KILL_DELAY_US = 8000;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The money of the stored profile, read without touching the file (the store sets unreadable files aside).
int StoredMoney(const std::filesystem::path& file) {
    const auto root = nlohmann::json::parse(ReadFile(file), nullptr, false);
    if (!root.is_object() || !root.contains(PrefsManager::PLAYER_KEY) ||
        !root[PrefsManager::PLAYER_KEY].is_string())
        return -1;
    std::string error;
    const auto profile = PlayerSaveFormat::Read(root[PrefsManager::PLAYER_KEY].get<std::string>(), error);
    return profile ? profile->Money() : -1;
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
        const auto file = store / engine::KeyValueStore::FILE_NAME;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (StoredMoney(file) <= lastMoney && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        if (WIFSIGNALED(status)) ++killedMidRun;
        ASSERT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << "the churn read back a wrong profile";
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
    EXPECT_GT(killedMidRun, TRIALS * 9 / 10) << "the churn was meant to be killed while saving";
    EXPECT_GT(lastMoney, TRIALS) << "every trial saves at least once";
    // Every reopening after a kill removed the killed writer's unfinished write.
    for (const auto& entry : std::filesystem::directory_iterator(store))
        EXPECT_TRUE(entry.path().filename() == engine::KeyValueStore::FILE_NAME ||
                    entry.path().filename() == engine::KeyValueStore::LOCK_FILE_NAME)
            << "unexpected file " << entry.path();
    std::filesystem::remove_all(store);
}

struct ChurnRun {
    FILE* output = nullptr;
    long long saved = -1;
    int exitCode = -1;
};

// Two processes load, change and save the profile of one store at the same time, as two copies of the game
// would. Each save either reaches the disk, to be read back by the next round, or is refused because the
// other holds the store; none is lost: the stored money is the number of saves that succeeded.
TEST(TwoWriters, NoSaveIsLostWhenTwoProcessesShareAStore) {
    constexpr int TRIALS = 10;
    constexpr int ROUNDS = 100;
    const auto store =
        std::filesystem::temp_directory_path() / ("deadlanes-two-writers-" + std::to_string(getpid()));
    int refusedRuns = 0;
    for (int trial = 0; trial < TRIALS; ++trial) {
        std::filesystem::remove_all(store);
        ChurnRun runs[2];
        const std::string command = std::string(PROFILE_CHURN_PATH) + " '" + store.string() + "' " +
                                    std::to_string(ROUNDS) + " 2>/dev/null";
        for (ChurnRun& run : runs) run.output = ::popen(command.c_str(), "r");
        for (ChurnRun& run : runs) {
            ASSERT_NE(run.output, nullptr);
            // The log shares the output; the count is the last line.
            char line[4096];
            while (std::fgets(line, sizeof line, run.output) != nullptr)
                std::sscanf(line, "saved %lld", &run.saved);
            const int status = ::pclose(run.output);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            ASSERT_NE(run.exitCode, 3) << "trial " << trial << ": a round read back another writer's profile";
            ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1)
                << "trial " << trial << ": exit " << run.exitCode;
            ASSERT_GE(run.saved, 0);
            refusedRuns += run.exitCode == 1 ? 1 : 0;
        }
        const auto file = store / engine::KeyValueStore::FILE_NAME;
        ASSERT_EQ(StoredMoney(file), runs[0].saved + runs[1].saved)
            << "trial " << trial << ": a save was lost";
    }
    std::printf("%d trials, %d runs stopped by the other writer's lock\n", TRIALS, refusedRuns);
    std::filesystem::remove_all(store);
}

}  // namespace
