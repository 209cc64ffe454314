/*
 * Exercises a store of text values kept in a folder, mostly by doing to that folder what can go
 * wrong on a real machine. Tests prepare files, permissions or a rival process, open a store, and
 * compare its saving state, its return values and the bytes on disk. Rivals are forked processes,
 * since the store's lock separates processes. Two parameterised suites run one scenario each over
 * a table of obstacles. Throughout, a value that could not be saved must still be readable from
 * the store that was given it.
 */
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Returns the path of a folder that does not exist yet, so tests that plant files must create it
// first.
fs::path FreshDir(const std::string& name) {
    fs::path dir = fs::path(::testing::TempDir()) / ("store-" + name);
    std::error_code ignored;
    // An aborted run may have left the folder without write permission, which would stop
    // remove_all from emptying it. The error is ignored because the folder is usually not there.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(dir);
    return dir;
}

// A file that cannot be opened reads as empty text, so a comparison with the expected contents
// fails instead of throwing.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The folder must exist, as the iterator throws otherwise. Matches count wherever the part occurs
// in the name.
int CountNamed(const fs::path& dir, const std::string& part) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().find(part) != std::string::npos) ++count;
    return count;
}

// Permissions do not stop root, so the cases that need them are skipped there.
bool RunsAsRoot() {
    return ::geteuid() == 0;
}

// A child process that holds the store open until it is told to go (a byte on its pipe) or is killed.
class OtherProcess {
public:
    // Returns only once the child has opened its store and written to it, so a test can rely on
    // the lock being taken. One pipe carries the child's readiness back, the other tells it when
    // to go on.
    explicit OtherProcess(const fs::path& dir) {
        int toChild[2];
        int fromChild[2];
        EXPECT_EQ(::pipe(toChild), 0);
        EXPECT_EQ(::pipe(fromChild), 0);
        _pid = ::fork();
        // The child closes the pipe ends it does not use. If it kept the writing end of its own
        // input, its read would never see the end of file when the parent goes away.
        if (_pid == 0) {
            ::close(toChild[1]);
            ::close(fromChild[0]);
            KeyValueStore store(dir);
            store.SetString("owner", "other");
            const char ready = store.SavingState() == KeyValueStore::Saving::On ? 'y' : 'n';
            (void)!::write(fromChild[1], &ready, 1);
            // Blocks with the store still open, until a byte arrives or the parent's end closes.
            char go = 0;
            (void)!::read(toChild[0], &go, 1);
            // The process then leaves through _exit, which runs no destructors and none of the
            // test program's own shutdown, so this value has to be on disk when the call returns.
            store.SetString("owner", "other, later");
            ::_exit(0);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        _toChild = toChild[1];
        char ready = 0;
        // Without this wait the test would race the child for the lock.
        EXPECT_EQ(::read(fromChild[0], &ready, 1), 1);
        EXPECT_EQ(ready, 'y') << "the other process could not write its store";
        ::close(fromChild[0]);
    }
    ~OtherProcess() { Finish(); }
    // Lets it write once more and end normally.
    void Finish() {
        // Makes a second call harmless: the destructor also runs after an explicit Finish or Kill,
        // and both leave _pid at -1.
        if (_pid <= 0) return;
        (void)!::write(_toChild, "g", 1);
        ::close(_toChild);
        ::waitpid(_pid, nullptr, 0);
        _pid = -1;
    }
    // Ends the child without its last write. It is killed and reaped before the pipe closes,
    // because the closing alone would wake its read and let it write once more.
    void Kill() {
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
        ::close(_toChild);
        _pid = -1;
    }

private:
    // Positive while there is a child to wait for; -1 once it has been reaped.
    pid_t _pid = -1;
    int _toChild = -1;
};

// A process id that no process has (one that has just ended).
pid_t DeadPid() {
    // The child must be waited for, since an ended process keeps its id until its parent has
    // collected it.
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST(KeyValueStore, ValuesPersistAcrossInstances) {
    const fs::path dir = FreshDir("persist");
    {
        // The scope closes this store before the next one opens, so the values checked there can
        // only come from the disk.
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
            // The copy set aside must hold the damaged text unchanged, so that it can still be
            // examined or rescued.
            EXPECT_EQ(text, "{\"player\": \"tru");
        }
    EXPECT_EQ(asideCount, 1);
    store.SetString("player", "new");
    // A fresh store on the same folder reads the value while the first is open, which shows that
    // it was written and not merely held.
    EXPECT_EQ(KeyValueStore(dir).GetString("player"), "new");
}

TEST(KeyValueStore, NonTextValuesCountAsDamage) {
    const fs::path dir = FreshDir("nontext");
    // Valid JSON, but the value is a number where the store holds text.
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
    // Each value repeats one letter 20000 times, so a mixed or shortened result equals neither.
    const std::string oldValue(20000, 'o');
    const std::string newValue(20000, 'n');
    { KeyValueStore(dir).SetString("player", oldValue); }
    // The fixed seed repeats the same delays in each run, though the point at which the kill lands
    // still depends on scheduling.
    std::mt19937 rng(7);
    for (int trial = 0; trial < 40; ++trial) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            KeyValueStore store(dir);
            // Never ends by itself: it alternates between the two values, starting with the new
            // one, until the signal comes.
            for (int i = 0;; ++i) store.SetString("player", (i % 2) ? oldValue : newValue);
        }
        // Up to 3 milliseconds, so the kill may even come before the child has opened the store;
        // the earlier value must then still be there.
        usleep(std::uniform_int_distribution<int>(0, 3000)(rng));
        kill(child, SIGKILL);
        int status = 0;
        // The child has to be gone before the store is opened here, or it could still hold the
        // lock.
        waitpid(child, &status, 0);
        LogCapture log;
        KeyValueStore store(dir);
        const std::string value = store.GetString("player");
        EXPECT_TRUE(value == oldValue || value == newValue) << "trial " << trial;
        // An interrupted write must not look like damage either, so opening the store logs no
        // error.
        EXPECT_TRUE(log.Errors().empty());
    }
}

TEST(KeyValueStore, ASecondProcessReadsTheStoreButNeverWritesIt) {
    const fs::path dir = FreshDir("second");
    { KeyValueStore(dir).SetString("player", "money 777"); }
    OtherProcess first(dir);
    {
        LogCapture log;
        KeyValueStore second(dir);
        EXPECT_EQ(second.SavingState(), KeyValueStore::Saving::InUseElsewhere);
        EXPECT_EQ(second.GetString("player"), "money 777");
        EXPECT_FALSE(second.SaveProblem().empty());
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_NE(log.Errors()[0].find("another copy of the program"), std::string::npos) << log.Errors()[0];
        EXPECT_FALSE(second.SetString("player", "money 839"));
        EXPECT_EQ(second.GetString("player"), "money 839") << "the change is still held";
        // Clearing the store is a write too and is refused in the same way.
        EXPECT_FALSE(second.DeleteAll());
    }
    first.Finish();
    // Finish has waited for the other process to end, so the lock is free and this store may save.
    KeyValueStore after(dir);
    EXPECT_EQ(after.GetString("player"), "money 777") << "the second process wrote the store";
    EXPECT_EQ(after.GetString("owner"), "other, later");
    EXPECT_EQ(after.SavingState(), KeyValueStore::Saving::On);
}

TEST(KeyValueStore, TheLockOfAKilledProcessIsGone) {
    const fs::path dir = FreshDir("killed-holder");
    OtherProcess holder(dir);
    holder.Kill();
    KeyValueStore store(dir);
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::On);
    EXPECT_TRUE(store.SetString("player", "mine"));
}

TEST(KeyValueStore, OpeningRemovesTheUnfinishedWritesOfEndedProcessesOnly) {
    const fs::path dir = FreshDir("stale");
    fs::create_directories(dir);
    const std::string file = (dir / KeyValueStore::FILE_NAME).string();
    // An unfinished write is named after the store file, then .tmp and the id of the process
    // writing it. The three names stand for an ended process, one that still runs (the parent of
    // this one) and a suffix that is no number.
    const std::string dead = file + ".tmp" + std::to_string(DeadPid());
    const std::string alive = file + ".tmp" + std::to_string(::getppid());
    const std::string unrelated = file + ".tmpnotapid";
    {
        // While the other process holds the lock, a store opened here may only read, so it must
        // leave even the dead process's file alone. The end of the scope releases the lock for the
        // store that follows.
        OtherProcess other(dir);
        for (const auto& path : {dead, alive, unrelated}) std::ofstream(path) << "partial";
        LogCapture log;
        KeyValueStore reader(dir);
        EXPECT_TRUE(fs::exists(dead)) << "only the holder of the store may clear it";
    }
    KeyValueStore store(dir);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive)) << "a running process may still be writing";
    EXPECT_TRUE(fs::exists(unrelated));
}

// An obstacle to reading: make sets it up before the store opens, and undo must leave a readable
// file whose player is "earned". The name also becomes part of a folder name and of the test's
// name, so it is limited to letters, digits and underscores.
struct UnreadableCase {
    const char* name;
    bool needsPermissions;
    std::function<void(const fs::path& file)> make;
    std::function<void(const fs::path& file)> undo;

    // GoogleTest finds this by the argument's type and shows the name in place of the object's raw
    // bytes.
    friend void PrintTo(const UnreadableCase& c, std::ostream* os) { *os << c.name; }
};

// A store file that this process may not read is not damaged: it stays where it is, untouched, and the
// store never writes over it.
class KeyValueStoreUnreadable : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(KeyValueStoreUnreadable, FileStaysAndIsNeverWritten) {
    const UnreadableCase& c = GetParam();
    if (c.needsPermissions && RunsAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    const fs::path dir = FreshDir(std::string("unreadable-") + c.name);
    fs::create_directories(dir);
    const fs::path file = dir / KeyValueStore::FILE_NAME;
    c.make(file);
    {
        LogCapture log;
        KeyValueStore store(dir);
        EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::Withheld);
        EXPECT_NE(store.SaveProblem().find("cannot read"), std::string::npos) << store.SaveProblem();
        EXPECT_EQ(log.Errors().size(), 1u);
        EXPECT_FALSE(store.HasKey("player"));
        EXPECT_FALSE(store.SetString("player", "fresh"));
        EXPECT_EQ(CountNamed(dir, ".damaged-"), 0) << "moved aside as if damaged";
    }
    c.undo(file);
    // In the permission case undo only restores access, so reading "earned" shows that the refused
    // write left the contents alone. In the folder case undo writes that file itself.
    EXPECT_EQ(KeyValueStore(dir).GetString("player"), "earned");
}

const UnreadableCase UNREADABLE_CASES[] = {
    {"NoReadPermission", true,
     [](const fs::path& file) {
         std::ofstream(file) << R"({"player":"earned"})";
         fs::permissions(file, fs::perms::none);
     },
     [](const fs::path& file) { fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write); }},
    {"AFolderInItsPlace", false,
     [](const fs::path& file) {
         // A folder cannot be read as a file by root either, so this case needs no skipping.
         fs::create_directories(file);
         std::ofstream(file / "keep") << "x";
     },
     [](const fs::path& file) {
         fs::remove_all(file);
         std::ofstream(file) << R"({"player":"earned"})";
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, KeyValueStoreUnreadable, ::testing::ValuesIn(UNREADABLE_CASES),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// An obstacle to writing: block is applied while the store is already open and has saved once, and
// unblock must make the folder writable again.
struct WriteFailureCase {
    const char* name;
    bool needsPermissions;
    std::function<void(const fs::path& dir)> block;
    std::function<void(const fs::path& dir)> unblock;

    friend void PrintTo(const WriteFailureCase& c, std::ostream* os) { *os << c.name; }
};

// A write that fails is reported to the caller, the change stays held, and the next change writes it.
class KeyValueStoreWriteFailure : public ::testing::TestWithParam<WriteFailureCase> {};

TEST_P(KeyValueStoreWriteFailure, IsReportedAndRetriedByTheNextChange) {
    const WriteFailureCase& c = GetParam();
    if (c.needsPermissions && RunsAsRoot()) GTEST_SKIP() << "permissions do not stop root";
    const fs::path dir = FreshDir(std::string("write-failure-") + c.name);
    KeyValueStore store(dir);
    // This write has to work first, so that the failure below can only come from the obstacle.
    ASSERT_TRUE(store.SetString("player", "old"));
    c.block(dir);
    {
        LogCapture log;
        EXPECT_FALSE(store.SetString("player", "new"));
        EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::Failing);
        EXPECT_FALSE(store.SaveProblem().empty());
        EXPECT_FALSE(log.Errors().empty()) << "the reason goes to the log";
        EXPECT_EQ(store.GetString("player"), "new");
        // A second key changes during the failure, so there are two unsaved changes waiting, not
        // just the latest.
        EXPECT_FALSE(store.SetString("settings", "loud"));
    }
    c.unblock(dir);
    // Touches a third key; the write it causes must carry the two held changes along, as the text
    // of the file shows below.
    EXPECT_TRUE(store.SetString("other", "x"));
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::On);
    EXPECT_TRUE(store.SaveProblem().empty());
    const std::string text = ReadFile(dir / KeyValueStore::FILE_NAME);
    EXPECT_NE(text.find(R"("player":"new")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("settings":"loud")"), std::string::npos) << text;
}

const WriteFailureCase WRITE_FAILURE_CASES[] = {
    {"ReadOnlyFolder", true,
     [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); },
     [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_all); }},
    // Nothing can be renamed onto a folder that holds something, not even by root.
    {"AFolderInTheWay", false,
     [](const fs::path& dir) {
         // The first write has put a file here, and a folder cannot be created under a name that a
         // file occupies. The file placed inside then keeps the folder from being empty.
         fs::remove(dir / KeyValueStore::FILE_NAME);
         fs::create_directories(dir / KeyValueStore::FILE_NAME);
         std::ofstream(dir / KeyValueStore::FILE_NAME / "keep") << "x";
     },
     [](const fs::path& dir) { fs::remove_all(dir / KeyValueStore::FILE_NAME); }},
};

INSTANTIATE_TEST_SUITE_P(Obstacles, KeyValueStoreWriteFailure, ::testing::ValuesIn(WRITE_FAILURE_CASES),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// A platform that persists the folder itself (a browser) reports afterwards: a failure holds through
// later writes until a persist succeeds, and never hides a store that must not write.
TEST(KeyValueStore, AFailureToPersistCountsUntilAPersistSucceeds) {
    const fs::path dir = FreshDir("persist-reported");
    KeyValueStore store(dir);
    ASSERT_TRUE(store.SetString("player", "old"));
    {
        LogCapture log;
        // Stands in for the platform's report, which arrives after the write itself has succeeded.
        store.ReportPersisted(false, "quota exceeded");
        EXPECT_EQ(log.Errors().size(), 1u) << "the reason goes to the log";
    }
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::Failing);
    EXPECT_EQ(store.SaveProblem(), "quota exceeded");
    EXPECT_TRUE(store.SetString("player", "new")) << "the file itself is written";
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::Failing) << "but not yet persisted";

    // Success clears both the state and its text, and the next write stays On without a further
    // report.
    store.ReportPersisted(true);
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::On);
    EXPECT_TRUE(store.SaveProblem().empty());
    EXPECT_TRUE(store.SetString("player", "newer"));
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::On);

    // The second half uses another folder, whose lock a different process holds for as long as the
    // reports are made.
    const fs::path held = FreshDir("persist-held");
    OtherProcess first(held);
    KeyValueStore second(held);
    ASSERT_EQ(second.SavingState(), KeyValueStore::Saving::InUseElsewhere);
    // Failure and then success are reported in turn; neither may replace InUseElsewhere, since a
    // success turning it to On would claim a lock this store does not have.
    second.ReportPersisted(false, "quota exceeded");
    second.ReportPersisted(true);
    EXPECT_EQ(second.SavingState(), KeyValueStore::Saving::InUseElsewhere);
    first.Finish();
}

TEST(KeyValueStore, AFolderThatCannotBeMadeIsAFailingStoreNotACrash) {
    const fs::path dir = FreshDir("no-folder");
    fs::create_directories(dir);
    // A path that leads through a plain file can never become a folder, whoever runs the test.
    std::ofstream(dir / "plain") << "a file, not a folder";
    LogCapture log;
    KeyValueStore store(dir / "plain" / "data");
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::Failing);
    EXPECT_FALSE(store.SetString("player", "x"));
    EXPECT_EQ(store.GetString("player"), "x");
}

TEST(KeyValueStore, CopiesKeptBesideTheStoreNeverReplaceEachOther) {
    const fs::path dir = FreshDir("copies");
    KeyValueStore store(dir);
    // Both copies ask for the same name, so the store has to make the second path differ; a shared
    // path would lose the first text.
    const auto first = store.KeepCopy("player.refused", "first text");
    const auto second = store.KeepCopy("player.refused", "second text");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    EXPECT_EQ(first->parent_path(), dir);
    EXPECT_EQ(ReadFile(*first), "first text");
    EXPECT_EQ(ReadFile(*second), "second text");
    // Writing the copies must leave no temporary file behind.
    EXPECT_EQ(CountNamed(dir, ".tmp"), 0);
}

// Without the lock nothing may be set aside, so a damaged file is kept by never writing over it.
TEST(KeyValueStore, ADamagedFileThatCannotBeSetAsideIsNeverWrittenOver) {
    const fs::path dir = FreshDir("damaged-unlocked");
    // A folder in the lock file's place keeps the store from getting its lock although no other
    // process is involved. The state is therefore Withheld and not InUseElsewhere.
    fs::create_directories(dir / KeyValueStore::LOCK_FILE_NAME);
    { std::ofstream(dir / KeyValueStore::FILE_NAME) << "{\"player\": \"tru"; }
    LogCapture log;
    KeyValueStore store(dir);
    EXPECT_EQ(store.SavingState(), KeyValueStore::Saving::Withheld);
    EXPECT_FALSE(store.SetString("player", "fresh"));
    EXPECT_EQ(ReadFile(dir / KeyValueStore::FILE_NAME), "{\"player\": \"tru");
}

}  // namespace
