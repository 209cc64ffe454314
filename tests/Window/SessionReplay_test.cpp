// Sessions played in the window through SDL's event queue, recorded as the game records every run, then
// replayed headless: the replay must end as the session did, in its summaries and its stored profile.

#include "Apps/autoplay/GameReplay.h"
#include "Apps/autoplay/SessionRecording.h"
#include "Apps/autoplay/UiProbe.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/ReplayFolder.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/DebugGui.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Dto/PlayerSaveFormat.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/GameShopUI/Scripts/GameShopUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "tests/Window/ForeignFocusFilter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int STARTING_MONEY = 5000;

struct Ending {
    std::vector<std::string> summaries;
    std::map<std::string, std::string> store;
};

std::vector<std::string> Lines(const std::vector<SessionSummary>& sessions) {
    std::vector<std::string> lines;
    for (const SessionSummary& summary : sessions) lines.push_back(game_replay::SummaryLine(summary));
    return lines;
}

// A run of the game in a window, recorded, with a player's hands: SDL events only, never game calls.
class WindowSession {
public:
    // Tall enough for every button of the developer panel.
    static constexpr int TALL = 1600;

    // The order matters. The directory is wiped and a profile with money is written before the
    // world opens it, and the recording starts before the game loads. If the window cannot be
    // opened, opened stays false while world, recording and app are already set, so callers can
    // read app->Error() but must not play.
    explicit WindowSession(const fs::path& dataDir, int width = 1280, int height = 720) : _dataDir(dataDir) {
        fs::remove_all(dataDir);
        Player profile = PlayerSaveFormat::Salvage("").Profile;
        profile.AddMoney(STARTING_MONEY);
        engine::KeyValueStore(dataDir).SetString(PrefsManager::PLAYER_KEY, PlayerSaveFormat::Write(profile));

        world = std::make_unique<engine::World>(engine::WorldConfig{.dataDirectory = dataDir, .seed = 23u});
        recording = std::make_unique<SessionRecording>(*world, "window");
        game_replay::LoadGame(*world);
        engine::sdl::SdlAppConfig config;
        config.width = width;
        config.height = height;
        config.vsync = false;
        // Without vsync or pacing the frames follow each other as fast as they can, and the limits
        // in these tests count frames, not seconds.
        config.paceToTargetFrameRate = false;
        config.msaaSamples = 1;
        app = std::make_unique<engine::sdl::SdlApp>(*world, config);
        if (!app->Init()) return;
        focus = std::make_unique<ForeignFocusFilter>();
        opened = true;
        app->AddInitHook([](engine::World&) { engine::sdl::LoadUiFonts(); });
        app->AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
    }

    // The condition is tested before each frame and once more after the last, so one that already
    // holds runs no frame and one that comes true in the final frame still counts.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frame() {
        app->RunFrame();
        recording->AfterFrame();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // Only queues the event; the game sees it in the next Frame. SDL_Event is a union, so the
    // branch fills just the member that belongs to the type.
    static void PushMouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        }
    }
    void PushFocusLost() {
        if (focus) focus->PushFocusLost();
    }
    // Window coordinates, y down.
    void Press(int x, int y) {
        // The motion comes first to put the pointer on the button. Press and release are split by
        // a frame, so the game sees the button held down in between.
        PushMouse(SDL_MOUSEMOTION, x, y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        Frame();
    }
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(from.x), static_cast<int>(from.y));
        Frame();
        // Six moves with a frame after each: from x 640 to 400 the pointer passes 600, 560, 520,
        // 480 and 440, a drag in steps and not a single jump.
        for (int i = 1; i <= 6; ++i) {
            const engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / 6.f);
            PushMouse(SDL_MOUSEMOTION, static_cast<int>(p.x), static_cast<int>(p.y));
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(to.x), static_cast<int>(to.y));
        Frame();
    }

    // Presses the first button under the widget's window whose name or label holds a keyword.
    template <class Widget>
    bool PressButton(const std::vector<std::string_view>& keywords) {
        const UiProbe ui(*world);
        const Widget* widget = ui.Shown<Widget>();
        if (widget == nullptr) return false;
        engine::Button* button = ui.FindButton(*widget->WidgetWindow(), keywords);
        const auto point = button ? ui.PressPoint(*button) : std::nullopt;
        if (!point) return false;
        // The probe's point has y up from the bottom while the window's runs down: on a screen 720
        // high, y 100 becomes 620.
        Press(static_cast<int>(point->x), world->Input().ScreenHeight() - static_cast<int>(point->y));
        return true;
    }
    // Presses a button of the developer panel (F1) by its caption.
    bool PressCheat(std::string_view caption) {
        // These commands come from frames already run, so a panel just opened needs a frame before
        // its buttons can be found.
        for (const engine::GuiCommand& command : world->Service<engine::DebugGui>().Commands()) {
            if (command.Kind != engine::GuiCommandKind::Button || command.Text != caption) continue;
            Press(static_cast<int>(command.Area.X + command.Area.Width / 2),
                  static_cast<int>(command.Area.Y + command.Area.Height / 2));
            // Press has run two frames, in which the list being walked may have been rebuilt, so
            // the loop must not go on.
            return true;
        }
        return false;
    }
    template <class Widget>
    bool Showing() const {
        return UiProbe(*world).Shown<Widget>() != nullptr;
    }

    bool WaitForMenu() {
        return RunUntil([&] { return Showing<MainMenuUI>(); }, 30 * 60 * 2);
    }
    bool StartSession() {
        return PressButton<MainMenuUI>({"play", "start"}) &&
               RunUntil([&] { return Showing<ControlButtonUI>(); }, 60 * 20);
    }
    // Through the developer panel: the hero falls, then the loot boxes and the result back to the menu.
    bool FallAndReturnToMenu() {
        // The key switches the panel on and off, so the panel must be closed when this is called;
        // a test that has opened it presses F1 again first.
        PushKey(SDLK_F1);
        Frames(2);
        // The first button opens the section that holds the second, and the frames run inside
        // PressCheat give that one time to appear.
        if (!PressCheat("Open Common Cheats") || !PressCheat("Kill player")) return false;
        if (!RunUntil([&] { return Showing<GameResultUI>() || Showing<LootBoxUI>(); }, 60 * 20)) return false;
        // Up to 20 rounds with at least 8 frames each. A button that closes or collects is tried
        // first, and only when none is found is the box opened. If the rounds run out, the wait
        // for the result below decides.
        for (int i = 0; i < 20 && Showing<LootBoxUI>(); ++i) {
            PressButton<LootBoxUI>({"close", "collect", "continue"}) ||
                PressButton<LootBoxUI>({"open", "box", "tap"});
            Frames(8);
        }
        if (!RunUntil([&] { return Showing<GameResultUI>(); }, 60 * 10)) return false;
        Frames(10);
        return PressButton<GameResultUI>({"menu", "home", "continue", "ok"}) && WaitForMenu();
    }

    // Reads the stored profile, not the running game, so a purchase shows here only once it has
    // been saved.
    int ProfileMoney() const {
        return PlayerSaveFormat::Salvage(world->Store().GetString(PrefsManager::PLAYER_KEY)).Profile.Money();
    }

    // Stops recording and closes the game (its screens are found through process-wide instances, so the
    // replay needs it gone); what the session ended with.
    Ending Finish(fs::path& replayFile) {
        // What the caller needs is copied out before the teardown. The recording and the app were
        // built on the world, so they go first, and the session cannot run frames afterwards.
        Ending ending{Lines(recording->Watch().Summaries()), world->Store().Values()};
        replayFile = recording->File();
        recording.reset();
        app.reset();
        world.reset();
        return ending;
    }

    fs::path _dataDir;
    // Members are destroyed in reverse order, so when a test leaves early the app and the
    // recording still go before the world they were built on.
    std::unique_ptr<engine::World> world;
    std::unique_ptr<SessionRecording> recording;
    std::unique_ptr<engine::sdl::SdlApp> app;
    std::unique_ptr<ForeignFocusFilter> focus;
    bool opened = false;
};

// Failures are reported with EXPECT because ASSERT cannot be used in a function that returns a
// value. A file that cannot be read gives an empty Ending and leaves frames untouched.
Ending ReplayHeadless(const fs::path& file, const std::string& name, long long* frames = nullptr) {
    std::string error;
    auto replay = engine::ReadReplayFile(file, engine::GameVersion(), error);
    EXPECT_TRUE(replay) << error;
    if (!replay) return {};
    // The replay gets a directory of its own, so its store cannot simply be the one the session
    // left behind.
    const game_replay::Outcome outcome =
        game_replay::PlayHeadless(std::move(*replay), fs::path(::testing::TempDir()) / ("replayed-" + name));
    if (frames) *frames = outcome.Frames;
    return {Lines(outcome.Sessions), outcome.Store};
}

fs::path DataDir(const std::string& name) {
    return fs::path(::testing::TempDir()) / ("window-session-" + name);
}

TEST(SessionReplay, AWindowSessionReplaysHeadlessToTheSameSummaryAndProfile) {
    WindowSession session(DataDir("plain"));
    if (!session.opened) GTEST_SKIP() << "No window: " << session.app->Error();
    ASSERT_TRUE(session.WaitForMenu());
    ASSERT_TRUE(session.StartSession());
    session.Frames(60 * 2);
    session.Drag({640.f, 400.f}, {400.f, 400.f});  // a lane to the left
    session.Frames(60);
    session.PushKey(SDLK_UP);  // a grenade
    session.Frames(60 * 2);
    ASSERT_TRUE(session.FallAndReturnToMenu());
    fs::path file;
    const Ending original = session.Finish(file);
    ASSERT_EQ(original.summaries.size(), 1u);
    EXPECT_NE(original.summaries[0].find("\"end\":\"game_over\""), std::string::npos)
        << original.summaries[0];

    const Ending replayed = ReplayHeadless(file, "plain");
    EXPECT_EQ(replayed.summaries, original.summaries);
    EXPECT_EQ(replayed.store, original.store);
}

TEST(SessionReplay, PausesFocusLossAPurchaseAndALootBoxReplayAlike) {
    WindowSession session(DataDir("busy"), 1080, WindowSession::TALL);
    if (!session.opened) GTEST_SKIP() << "No window: " << session.app->Error();
    const auto startingStore = session.world->Store().Values();
    ASSERT_TRUE(session.WaitForMenu());
    ASSERT_TRUE(session.StartSession());
    session.Frames(30);

    const auto paused = [&] { return session.Showing<PauseMenuUI>(); };
    session.PushKey(SDLK_ESCAPE);  // pause and resume by key
    ASSERT_TRUE(session.RunUntil(paused, 60));
    session.Frames(10);
    session.PushKey(SDLK_ESCAPE);
    ASSERT_TRUE(session.RunUntil([&] { return !paused(); }, 60));
    session.Frames(10);
    session.PushFocusLost();  // the window loses focus: the game pauses
    ASSERT_TRUE(session.RunUntil(paused, 60));
    session.Frames(10);
    ASSERT_TRUE(session.PressButton<PauseMenuUI>({"resume", "continue", "play", "back"}));
    ASSERT_TRUE(session.RunUntil([&] { return !paused(); }, 60));

    // A courier carries a loot box; killed, it drops it for the hero.
    session.PushKey(SDLK_F1);
    session.Frames(2);
    ASSERT_TRUE(session.PressCheat("Open Spawner Cheats"));
    ASSERT_TRUE(session.PressCheat("COURIER"));
    session.Frames(10);
    ASSERT_TRUE(session.PressCheat("Kill all zombies"));
    ASSERT_TRUE(session.RunUntil(
        [&] {
            const GameInfo* current = GameInfo::Current(*session.world);
            return current != nullptr && current->LootBoxCount() >= 1;
        },
        60 * 10));
    session.PushKey(SDLK_F1);
    session.Frames(2);
    ASSERT_TRUE(session.FallAndReturnToMenu());
    // Back in the menu, a purchase (in a tall window the open shop covers the menu, so it comes last).
    ASSERT_TRUE(session.PressButton<MainMenuUI>({"shop"}));
    session.Frames(5);
    // Taken after the session, so that money earned there cannot hide what the shop takes.
    const int moneyBefore = session.ProfileMoney();
    ASSERT_TRUE(session.PressButton<GameShopUI>({"buypanel"}));
    session.Frames(5);
    EXPECT_LT(session.ProfileMoney(), moneyBefore);
    fs::path file;
    const Ending original = session.Finish(file);
    ASSERT_EQ(original.summaries.size(), 1u);
    EXPECT_NE(original.summaries[0].find("\"loot_boxes_opened\":1"), std::string::npos)
        << original.summaries[0];
    EXPECT_NE(original.store, startingStore);  // the purchase and the session's money were kept

    const Ending replayed = ReplayHeadless(file, "busy");
    EXPECT_EQ(replayed.summaries, original.summaries);
    EXPECT_EQ(replayed.store, original.store);
}

TEST(SessionReplay, AReplayOfAnotherVersionIsRefusedNamingBoth) {
    const fs::path dir = DataDir("version");
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "old.dlreplay";
    {
        // The scope destroys the recorder, so it no longer holds the file when the file is read.
        engine::ReplayRecorder recorder(file,
                                        {.gameVersion = "0.0.1", .seed = 1, .source = "window", .store = {}});
        ASSERT_TRUE(recorder.IsOpen());
    }
    std::string error;
    EXPECT_FALSE(engine::ReadReplayFile(file, engine::GameVersion(), error));
    EXPECT_NE(error.find("0.0.1"), std::string::npos) << error;
    EXPECT_NE(error.find(std::string(engine::GameVersion())), std::string::npos) << error;
}

// The run that crashes: a session in the window, then an exception nobody catches. Before throwing it writes
// down what the session looked like at that moment.
[[noreturn]] void PlayUntilTheCrash(const fs::path& dataDir, const fs::path& expectation) {
    WindowSession session(dataDir);
    // The exit codes tell apart the steps that failed before the crash; they are ordinary exits,
    // not the crash the test waits for.
    if (!session.opened) std::exit(3);
    if (!session.WaitForMenu() || !session.StartSession()) std::exit(4);
    session.Frames(60 * 2);
    session.PushKey(SDLK_LEFT);
    session.Frames(60);
    std::ofstream out(expectation);
    for (const std::string& line : Lines(session.recording->Watch().Summaries())) out << line << "\n";
    out << session.world->Time().FrameCount() << "\n";
    // Closed by hand, since the crash ends the process without running this stream's destructor
    // and buffered lines would be lost.
    out.close();
    const auto crash = []() noexcept(false) { throw std::runtime_error("test crash in the frame loop"); };
    // An exception that leaves a noexcept function calls std::terminate, so nothing further out
    // can catch it. Thrown plainly, it would reach the test framework, which does not take an
    // exception for a death.
    [&]() noexcept { crash(); }();
    std::exit(5);
}

TEST(SessionReplayDeathTest, ACrashLeavesAReplayOfTheSessionUpToTheCrash) {
    // In this style the child process runs the test from its beginning up to the death statement,
    // so the window probe and the removal of the old expectation happen there too, before the
    // session is played.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    {
        // Skipping has to be decided here: without a window the child would exit with 3 and the
        // death check would fail.
        engine::World probe;
        engine::sdl::SdlApp app(probe, {.hidden = true});
        if (!app.Init()) GTEST_SKIP() << "No window: " << app.Error();
    }
    const fs::path dataDir = DataDir("crash");
    const fs::path expectation = fs::path(::testing::TempDir()) / "crash-expectation.txt";
    fs::remove(expectation);
    EXPECT_DEATH(PlayUntilTheCrash(dataDir, expectation), "replay of this session so far is .*\\.dlreplay");

    const auto files = engine::ReplayFolder(dataDir / SessionRecording::FOLDER).Files();
    // The child wiped the data directory before it began, so the only replay there is the crashed
    // session's.
    ASSERT_EQ(files.size(), 1u);
    std::ifstream in(expectation);
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    // At least one summary line and the frame count, which is read from the end and then dropped
    // so that only summaries are compared.
    ASSERT_GE(expected.size(), 2u);
    const long long framesAtCrash = std::stoll(expected.back());
    expected.pop_back();

    long long frames = 0;
    const Ending replayed = ReplayHeadless(files[0], "crash", &frames);
    // Equal counts mean that not one frame before the crash is missing from the file.
    EXPECT_EQ(frames, framesAtCrash);
    EXPECT_EQ(replayed.summaries, expected);
}

}  // namespace
