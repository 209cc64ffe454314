// The programs' command lines, run as the user runs them.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The defaults describe a program that could not be started: exit code -1 matches no case in the
// table.
struct ProgramRun {
    int exitCode = -1;
    bool signalled = false;
    std::string output;  // stdout and stderr together
};

// Runs the program with a time limit, so that one that loops is a failure rather than a hang.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args) {
    // Single quotes carry spaces through the shell unchanged, so neither the program path nor an
    // argument may contain a single quote.
    std::string command = "timeout -s KILL 20 '" + program + "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    // Usage text and errors may go to either stream, so both are joined into the one pipe that
    // popen reads.
    command += " 2>&1";
    ProgramRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    // The pipe is read to its end before pclose; a program with much output would otherwise block
    // on a full pipe while it is being waited for.
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, n);
    const int status = ::pclose(pipe);
    run.signalled = WIFSIGNALED(status);
    // pclose returns a wait status, not an exit code: exit code 2 arrives as 512 on Linux, so the
    // macros have to unpack it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct CommandCase {
    const char* name;
    const char* program;
    std::vector<std::string> args;
    int exitCode;
    // Text the output must hold.
    std::string says;

    // Found by GoogleTest through argument lookup, so a failure prints the case's name instead of
    // the raw bytes of the struct.
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, AnswersWithItsUsageOrAClearError) {
    const CommandCase& c = GetParam();
    const ProgramRun run = RunProgram(c.program, c.args);
    EXPECT_FALSE(run.signalled) << run.output;
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
    // 124: timed out; 134: aborted.
    EXPECT_EQ(run.output.find("terminate called"), std::string::npos) << run.output;
}

// Must stay above COMMAND_CASES, which copies its value: globals of one source file are
// initialized in the order they are written. The file itself is created later, by
// CommandLineEnvironment.
const std::string PLAIN_FILE = (fs::temp_directory_path() / "deadlanes-command-line-plain-file").string();

// Help exits with 0 and refused arguments with 2, while the churn program gives 1 when its
// arguments are fine but saving fails. A path below PLAIN_FILE can't be created because its parent
// is a file, which forces a folder error without changing permissions.
const CommandCase COMMAND_CASES[] = {
    {"AutoplayHelp", AUTOPLAY_PATH, {"--help"}, 0, "Usage: deadlanes-autoplay"},
    {"AutoplayUnknownOption", AUTOPLAY_PATH, {"--fly"}, 2, "Usage: deadlanes-autoplay"},
    {"AutoplayStoreUnderAPlainFile",
     AUTOPLAY_PATH,
     {"--store-dir", PLAIN_FILE + "/store"},
     2,
     "cannot create the folder"},
    {"AutoplayStoreIsAPlainFile", AUTOPLAY_PATH, {"--store-dir", PLAIN_FILE}, 2, "cannot create the folder"},
    {"ChurnHelp", PROFILE_CHURN_PATH, {"--help"}, 0, "Usage: deadlanes-profile-churn"},
    {"ChurnUnknownOption", PROFILE_CHURN_PATH, {"--fast"}, 2, "Usage: deadlanes-profile-churn"},
    {"ChurnNoFolder", PROFILE_CHURN_PATH, {}, 2, "Usage: deadlanes-profile-churn"},
    {"ChurnBadRounds", PROFILE_CHURN_PATH, {"/tmp", "many"}, 2, "ROUNDS"},
    {"ChurnStoreUnderAPlainFile", PROFILE_CHURN_PATH, {PLAIN_FILE + "/store", "1"}, 1, "could not save"},
    {"ArtGalleryHelp", ARTGALLERY_PATH, {"--help"}, 0, "Usage: artgallery"},
    {"ArtGalleryUnknownOption", ARTGALLERY_PATH, {"--fly"}, 2, "Usage: artgallery"},
    {"GameHelp", DEADLANES_PATH, {"--help"}, 0, "Usage: deadlanes"},
    {"GameUnknownOption", DEADLANES_PATH, {"--fly"}, 2, "unknown option '--fly'"},
};

// Names each test after its case; GoogleTest needs these names to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Programs, CommandLine, ::testing::ValuesIn(COMMAND_CASES),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

class CommandLineEnvironment : public ::testing::Environment {
public:
    // Runs before the first test. The stream is a temporary, so the file is written and closed by
    // the end of the statement.
    void SetUp() override { std::ofstream(PLAIN_FILE) << "a file, not a folder"; }
};
// The initializer registers the environment before main starts the tests; GoogleTest then owns the
// object and deletes it, so it must not be deleted here.
const auto* const ENVIRONMENT = ::testing::AddGlobalTestEnvironment(new CommandLineEnvironment);

}  // namespace
