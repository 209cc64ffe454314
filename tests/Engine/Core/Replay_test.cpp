/*
 * Records the input events and frame times fed to a world and checks that the file gives the same
 * ones back. A recorder attached to the world's input writes while frames are stepped; the reader
 * turns the file into a header, a shared event list and frames that each point at a run of events;
 * a player feeds those into a new world built with the recorded seed. Tests end the recorder's
 * scope before reading its file. The rest cover cut and foreign files, pruning of old replays, and
 * crashes in the middle of a recording.
 */
#include "Engine/Core/Component.h"
#include "Engine/Core/ReplayCrashGuard.h"
#include "Engine/Core/ReplayFolder.h"
#include "Engine/Core/ReplayPlayer.h"
#include "Engine/Core/ReplayRecorder.h"
#include "Engine/Core/World.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Wipes whatever an earlier run left under this name, then creates the directory empty. The path
// depends on the name alone, so a second call with the same name deletes what the first caller
// wrote.
fs::path FreshReplayDir(const std::string& name) {
    fs::path dir = fs::path(::testing::TempDir()) / ("replay-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    // Binary mode keeps each byte as written. A file that cannot be opened yields an empty vector
    // rather than an error.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

ReplayHeader SampleHeader() {
    // The version has to be the running one, because the reader is given GameVersion() and refuses
    // a file that carries another.
    return {.gameVersion = std::string(GameVersion()),
            .seed = 4242u,
            .source = "window",
            .store = {{"player", "{\"money\":120}"}, {"settings", "x"}}};
}

// One frame of input as a back end hands it over.
struct ScriptedFrame {
    std::vector<ReplayEvent> events;
    float unscaled;
    // Passed to Step apart from the frame time. It is a double and is later compared exactly, so
    // the file must keep its full precision.
    double real;
};

// The frames mix the cases the format has to tell apart: times that repeat and times that change,
// frames without events, several events in one frame, and fractional, negative and large
// coordinates. Note that 1.f / 60.f and 1.0 / 60.0 are not the same value once both are doubles,
// whereas the cast of 0.0171f makes the two times equal.
const std::vector<ScriptedFrame> SCRIPT = {
    {{{.kind = ReplayEventKind::ScreenSize, .width = 1080, .height = 2160}}, 1.f / 60.f, 1.0 / 60.0},
    {{}, 1.f / 60.f, 1.0 / 60.0},  // the same times again
    {{{.kind = ReplayEventKind::PointerDown, .position = {10.5f, 20.25f}},
      {.kind = ReplayEventKind::PointerMove, .position = {11.f, -3.f}},
      {.kind = ReplayEventKind::PointerUp, .position = {12.f, 1e4f}}},
     0.0171f,
     static_cast<double>(0.0171f)},
    {{{.kind = ReplayEventKind::KeyDown, .key = Key::Escape},
      {.kind = ReplayEventKind::KeyUp, .key = Key::Escape}},
     1.f / 30.f,
     0.2},  // real time apart from the frame time (a fixed step)
    {{{.kind = ReplayEventKind::FocusLost}, {.kind = ReplayEventKind::KeyDown, .key = Key::F11}}, 0.5f, 0.5},
    {{{.kind = ReplayEventKind::PadCount, .width = 1},
      {.kind = ReplayEventKind::PadDown, .pad = PadButton::South},
      {.kind = ReplayEventKind::PadUp, .pad = PadButton::DpadLeft}},
     0.5f,
     0.5},
    {{}, 0.5f, 0.5},
};

void Feed(Input& input, const ScriptedFrame& frame, World& world) {
    // Events go in before the step, so that the frame being stepped is the one that sees them.
    // They take the player's own route into the input.
    for (const ReplayEvent& event : frame.events) ReplayPlayer::Feed(event, input);
    world.Step(frame.unscaled, frame.real);
}

TEST(ReplayFormat, EverythingFedToTheWorldComesBackInOrder) {
    const fs::path file = FreshReplayDir("roundtrip") / "a.dlreplay";
    World world(WorldConfig{.dataDirectory = FreshReplayDir("roundtrip-world")});
    {
        // The inner scope ends the recorder before the file is read back below.
        ReplayRecorder recorder(file, SampleHeader());
        ASSERT_TRUE(recorder.IsOpen()) << recorder.Error();
        recorder.Attach(world.Input());
        for (const ScriptedFrame& frame : SCRIPT) Feed(world.Input(), frame, world);
        EXPECT_EQ(recorder.FramesRecorded(), static_cast<long long>(SCRIPT.size()));
    }
    std::string error;
    const auto replay = ReadReplayFile(file, GameVersion(), error);
    ASSERT_TRUE(replay) << error;
    EXPECT_FALSE(replay->truncated);
    EXPECT_EQ(replay->header.seed, 4242u);
    EXPECT_EQ(replay->header.source, "window");
    EXPECT_EQ(replay->header.store, SampleHeader().store);
    ASSERT_EQ(replay->frames.size(), SCRIPT.size());
    for (std::size_t i = 0; i < SCRIPT.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const ReplayFrame& frame = replay->frames[i];
        // Exact comparison on purpose: a replayed frame time that is off by one rounding would let
        // the simulation drift from the recording.
        EXPECT_EQ(frame.unscaledDeltaTime, SCRIPT[i].unscaled);
        EXPECT_EQ(frame.realSeconds, SCRIPT[i].real);
        // A frame holds no events itself, only the index of its first one in the shared list and
        // how many follow.
        std::vector<ReplayEvent> events(replay->events.begin() + frame.firstEvent,
                                        replay->events.begin() + frame.firstEvent + frame.eventCount);
        std::vector<ReplayEvent> expected = SCRIPT[i].events;
        // Attaching records the screen size the input had then (the default until the first frame).
        if (i == 0)
            expected.insert(expected.begin(),
                            {.kind = ReplayEventKind::ScreenSize, .width = 1280, .height = 720});
        EXPECT_EQ(events, expected);
    }
}

TEST(ReplayFormat, UnchangedScreenSizesAndFrameTimesCostNothingExtra) {
    const fs::path file = FreshReplayDir("compact") / "a.dlreplay";
    World world(WorldConfig{.dataDirectory = FreshReplayDir("compact-world")});
    std::uint64_t headerBytes = 0;
    {
        ReplayRecorder recorder(file, SampleHeader());
        // Taken before attaching, so it counts the header alone and can be subtracted from the
        // file size.
        headerBytes = recorder.BytesWritten();
        recorder.Attach(world.Input());
        for (int i = 0; i < 600; ++i) {
            // The same size that attaching already recorded, so none of these 600 calls may add to
            // the file.
            world.Input().SetScreenSize(1280, 720);
            world.Step(1.f / 60.f);
        }
    }
    // The screen size once, the first frame time in full, then a byte a frame.
    EXPECT_EQ(fs::file_size(file) - headerBytes, 5u + 5u + 599u);
}

TEST(ReplayFormat, ACutFileKeepsEveryWholeFrameBeforeTheCut) {
    const fs::path dir = FreshReplayDir("cut");
    const fs::path file = dir / "a.dlreplay";
    std::uint64_t headerBytes = 0;
    {
        // World and recorder end with this scope, so the bytes read below are those of the
        // finished file.
        World world(WorldConfig{.dataDirectory = FreshReplayDir("cut-world")});
        ReplayRecorder recorder(file, SampleHeader());
        headerBytes = recorder.BytesWritten();
        recorder.Attach(world.Input());
        for (const ScriptedFrame& frame : SCRIPT) Feed(world.Input(), frame, world);
    }
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    std::size_t lastFrames = 0;
    // Cuts at each length from the bare header up to the whole file, which the <= includes. Most
    // cuts fall inside a record or between a frame's events, and parsing must still succeed with
    // the frames that are complete.
    for (std::size_t size = headerBytes; size <= bytes.size(); ++size) {
        std::string error;
        const auto replay = replay_format::Parse(std::span(bytes.data(), size), GameVersion(), error);
        ASSERT_TRUE(replay) << "cut at " << size << ": " << error;
        // Moving the cut further back can only add frames, never lose one that was already whole.
        EXPECT_GE(replay->frames.size(), lastFrames);
        lastFrames = replay->frames.size();
        // An event range may not reach past the list, or a player would read beyond its end; a
        // frame whose events were cut must not be reported.
        for (const ReplayFrame& frame : replay->frames)
            EXPECT_LE(frame.firstEvent + frame.eventCount, replay->events.size());
    }
    EXPECT_EQ(lastFrames, SCRIPT.size());
    // With any part of the header missing, starting from an empty input, there is nothing to play
    // and parsing must fail.
    for (std::size_t size = 0; size < headerBytes; ++size) {
        std::string error;
        EXPECT_FALSE(replay_format::Parse(std::span(bytes.data(), size), GameVersion(), error)) << size;
    }
}

TEST(ReplayFormat, RefusesWhatItCannotPlay) {
    std::vector<std::uint8_t> otherVersion;
    replay_format::AppendHeader({.gameVersion = "0.0.9", .seed = 1, .source = "", .store = {}}, otherVersion);
    std::vector<std::uint8_t> unknownRecord;
    replay_format::AppendHeader(SampleHeader(), unknownRecord);
    // Follows a valid header where a record is expected. 0xee is 238, the number the message must
    // name.
    unknownRecord.push_back(0xee);
    std::vector<std::uint8_t> unknownKey;
    replay_format::AppendHeader(SampleHeader(), unknownKey);
    // The header is valid here too, so the refusal must come from the key 200 itself.
    unknownKey.insert(unknownKey.end(), {32, 200});
    const std::string text = "{\"not\": \"a replay\"}";
    const std::vector<std::uint8_t> notAReplay(text.begin(), text.end());

    const struct {
        const char* name;
        // Only refers to the vectors above, which therefore have to outlive the table.
        const std::vector<std::uint8_t>& bytes;
        std::vector<std::string> messageParts;
    } cases[] = {
        {"another version", otherVersion, {"0.0.9", std::string(GameVersion())}},
        {"unknown record", unknownRecord, {"unknown record 238"}},
        {"unknown key", unknownKey, {"unknown key 200"}},
        {"not a replay", notAReplay, {"not a Dead Lanes replay"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(replay_format::Parse(c.bytes, GameVersion(), error));
        // Looks for parts rather than the whole text, so wording may change as long as the telling
        // values stay, such as both versions for a version mismatch.
        for (const std::string& part : c.messageParts)
            EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

// Draws from the shared generator whenever the pointer goes down and keeps what the frame saw.
class InputTrace : public Component {
public:
    void Update() override {
        const auto& input = GetWorld().Input();
        // Drawing only on a press ties the generator to the input: one missed or extra press
        // shifts the sequence and changes the later draws as well.
        if (input.PointerDownThisFrame()) trace.push_back(GetWorld().Random().Range(0, 1000000));
        // Keeps sixteenths of a unit as a whole number: a press at 23.1 gives 369.6, stored as
        // 369. Both runs cut off alike, so the traces can be compared exactly.
        trace.push_back(static_cast<long long>(input.PointerPosition().x * 16.f));
        trace.push_back(input.GetKeyDown(Key::Space) ? 1 : 0);
        trace.push_back(input.FocusLostThisFrame() ? 1 : 0);
        trace.push_back(input.ScreenWidth());
        trace.push_back(static_cast<long long>(GetWorld().Time().RealtimeSinceStartup() * 1e6));
        trace.push_back(static_cast<long long>(GetWorld().Time().Time() * 1e6));
    }
    std::vector<long long> trace;
};

TEST(ReplayPlayer, AWorldReplayedFromItsRecordingSeesTheSameFrames) {
    const fs::path file = FreshReplayDir("player") / "a.dlreplay";
    std::vector<long long> original;
    {
        World world(WorldConfig{.dataDirectory = FreshReplayDir("player-a"), .seed = 77u});
        // Declared after the world whose input it attaches to, so it is destroyed first.
        ReplayRecorder recorder(
            file, {.gameVersion = std::string(GameVersion()), .seed = 77u, .source = "", .store = {}});
        recorder.Attach(world.Input());
        auto& trace = world.CreateObject("trace").AddComponent<InputTrace>();
        // The periods differ so that events meet in changing combinations: presses at frames 0, 7,
        // 14 up to 35 with a release one frame later, the key down at 0 and 22 and up at 11 and
        // 33.
        for (int i = 0; i < 40; ++i) {
            if (i % 7 == 0) world.Input().FeedPointerDown({static_cast<float>(i) * 3.3f, 5.f});
            if (i % 7 == 1) world.Input().FeedPointerUp({static_cast<float>(i), 5.f});
            if (i % 11 == 0) world.Input().FeedKey(Key::Space, i % 22 == 0);
            if (i == 13) world.Input().FeedFocusLost();
            if (i == 20) world.Input().SetScreenSize(800, 600);
            // Frame times repeat every 5 frames and real times every 3, so the pair repeats only
            // after 15, and the two clocks run apart.
            world.Step(0.01f + 0.001f * static_cast<float>(i % 5), 0.013 * (i % 3 + 1));
        }
        original = trace.trace;
    }
    std::string error;
    auto replay = ReadReplayFile(file, GameVersion(), error);
    ASSERT_TRUE(replay) << error;
    // The seed comes from the recording, since the random draws in the trace match only if both
    // generators start alike. It is read before the replay is moved into the player.
    World world(WorldConfig{.dataDirectory = FreshReplayDir("player-b"), .seed = replay->header.seed});
    auto& trace = world.CreateObject("trace").AddComponent<InputTrace>();
    ReplayPlayer player(std::move(*replay));
    // Each call plays one recorded frame; false ends the loop once none are left.
    while (player.StepFrame(world)) {
    }
    EXPECT_EQ(player.FramesPlayed(), 40u);
    EXPECT_EQ(trace.trace, original);
}

TEST(ReplayFolder, KeepsOnlyTheNewestReplays) {
    const fs::path dir = FreshReplayDir("folder");
    const ReplayFolder folder(dir);
    for (int i = 0; i < 25; ++i) {
        char name[64];
        // The counter sits in the last two digits of the time, so sorting by name gives the order
        // of age.
        std::snprintf(name, sizeof name, "session-20260101-0000%02d-000-1.dlreplay", i);
        std::ofstream(dir / name) << "x";
    }
    std::ofstream(dir / "notes.txt") << "kept";
    // Of 25 replays the five oldest, 00 to 04, must go, leaving 05 to 24. The text file is neither
    // counted nor deleted.
    folder.Prune(20);
    const auto files = folder.Files();
    ASSERT_EQ(files.size(), 20u);
    EXPECT_EQ(files.front().filename(), "session-20260101-000005-000-1.dlreplay");
    EXPECT_EQ(files.back().filename(), "session-20260101-000024-000-1.dlreplay");
    EXPECT_TRUE(fs::exists(dir / "notes.txt"));
    // A new name sorts after every older one.
    EXPECT_GT(folder.NewFile(), files.back());
}

// A crash or an uncaught exception writes every frame recorded so far and names the file.
void RecordThenDie(const fs::path& file, int signal) {
    World world(WorldConfig{.dataDirectory = file.parent_path() / "world"});
    ReplayRecorder recorder(file, SampleHeader(), 1e9);  // no flush of its own before the end
    recorder.Attach(world.Input());
    // With the recorder's own flush put off, the frames found in the file afterwards can only have
    // been written through this guard.
    ReplayCrashGuard guard(recorder);
    for (int i = 0; i < 50; ++i) {
        world.Input().FeedPointerMove({static_cast<float>(i), 1.f});
        world.Step(1.f / 60.f);
    }
    if (signal == 0) {
        // Escapes a noexcept frame, as from a frame loop, so that terminate runs.
        const auto crash = []() noexcept(false) { throw std::runtime_error("test crash"); };
        [&]() noexcept { crash(); }();
    }
    // Reached for the signal cases alone, as the exception case has already ended the process.
    std::raise(signal);
}

struct CrashCase {
    const char* name;
    int signal;  // 0: an uncaught exception
};

class ReplayCrashGuardDeathTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(ReplayCrashGuardDeathTest, ACrashLeavesTheReplaySoFar) {
    // In this style the child process runs the test again from its start, so it also clears the
    // directory below. The parent has done so before the child starts, and the child's file is
    // therefore the one that remains.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const fs::path file = FreshReplayDir(std::string("crash-") + GetParam().name) / "crash.dlreplay";
    // Needs both the child's death and a matching message on its standard error; the parent then
    // reads the file the child left.
    EXPECT_DEATH(RecordThenDie(file, GetParam().signal),
                 "replay of this session so far is .*crash\\.dlreplay");
    std::string error;
    const auto replay = ReadReplayFile(file, GameVersion(), error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->frames.size(), 50u);
    EXPECT_EQ(replay->events.size(), 51u);  // the screen size and a move a frame
}

// The last argument names each test after its case instead of its index, so the names must be
// unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(Crashes, ReplayCrashGuardDeathTest,
                         ::testing::Values(CrashCase{"exception", 0}, CrashCase{"segfault", SIGSEGV},
                                           CrashCase{"abort", SIGABRT}, CrashCase{"bus", SIGBUS}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
