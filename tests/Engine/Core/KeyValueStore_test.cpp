#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;
namespace fs = std::filesystem;

namespace {

fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::path(::testing::TempDir()) / ("store-" + name);
    fs::remove_all(dir);
    return dir;
}

TEST(KeyValueStore, ValuesPersistAcrossInstances) {
    const fs::path dir = FreshDir("persist");
    {
        KeyValueStore store(dir);
        EXPECT_FALSE(store.HasKey("player"));
        EXPECT_EQ(store.GetString("player", "none"), "none");
        store.SetString("player", "{\"a\":1}");
        store.SetString("other", "x");
        store.DeleteKey("other");
    }
    KeyValueStore again(dir);
    EXPECT_EQ(again.GetString("player"), "{\"a\":1}");
    EXPECT_FALSE(again.HasKey("other"));
}

TEST(KeyValueStore, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
    const fs::path dir = FreshDir("damaged");
    fs::create_directories(dir);
    { std::ofstream(dir / KeyValueStore::FILE_NAME) << "{\"player\": \"tru"; }
    LogCapture log;
    KeyValueStore store(dir);
    EXPECT_FALSE(store.HasKey("player"));
    EXPECT_EQ(log.Errors().size(), 1u);
    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(".damaged-") != std::string::npos) {
            ++asideCount;
            std::ifstream in(entry.path());
            std::string text((std::istreambuf_iterator<char>(in)), {});
            EXPECT_EQ(text, "{\"player\": \"tru");
        }
    EXPECT_EQ(asideCount, 1);
    store.SetString("player", "new");
    EXPECT_EQ(KeyValueStore(dir).GetString("player"), "new");
}

TEST(KeyValueStore, NonTextValuesCountAsDamage) {
    const fs::path dir = FreshDir("nontext");
    fs::create_directories(dir);
    { std::ofstream(dir / KeyValueStore::FILE_NAME) << "{\"player\": 5}"; }
    LogCapture log;
    KeyValueStore store(dir);
    EXPECT_FALSE(store.HasKey("player"));
    EXPECT_EQ(log.Errors().size(), 1u);
}

// A writer killed at a random moment leaves the old or the new value, never a mix or nothing.
TEST(KeyValueStore, WriteInterruptedByAKilledProcessLeavesOldOrNewValue) {
    const fs::path dir = FreshDir("killed");
    const std::string oldValue(20000, 'o');
    const std::string newValue(20000, 'n');
    { KeyValueStore(dir).SetString("player", oldValue); }
    std::mt19937 rng(7);
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KeyValueStore store(dir);
            for (int i = 0;; ++i) store.SetString("player", (i % 2) ? oldValue : newValue);
        }
        usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        LogCapture log;
        KeyValueStore store(dir);
        const std::string value = store.GetString("player");
        EXPECT_TRUE(value == oldValue || value == newValue) << "trial " << trial;
        EXPECT_TRUE(log.Errors().empty());
    }
}

}  // namespace
