/*
 * Drives the automatic player through a small but complete game and checks how its sessions end,
 * what they count and whether they repeat. The fixture's constructor builds battlefield, waves,
 * screens and controller in one world. A test then makes an AutoPlayer on that world and the
 * fixture's backend, waits for the main menu, and reads the SessionSummary that each PlaySession
 * returns. Sessions of one player share the world, so whatever one leaves behind is there for the
 * next. The replay and soak tests build the fixture as a plain object instead, to get a fresh
 * world per run.
 */
#include "Apps/autoplay/AutoPlayer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "tests/GameAssets/CombatFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

// The combat tests' battlefield with the real game controller and the real menu, HUD, pause and result
// screens on a canvas: enough of a game for the automatic player to go round its whole loop until the
// game's own scenes exist.
class StandInGameTest : public combattest::CombatTest {
protected:
    // The work is done here and not in SetUp because StandInGameRun is built as a plain object,
    // where the test framework calls no SetUp. The battlefield comes first: the lines after it use
    // the math, spawner, hero and lanes.
    StandInGameTest() {
        BuildBattlefield();
        // Every kind the waves ask for walks and dies like a casual zombie here.
        for (int kind = 1; kind <= 10; ++kind)
            SetZombieTemplate(combattest::ZombieValues{.type = static_cast<ZombieType>(kind)});
        math->SetZombieCountIncrease(4);
        // The monkey test takes Casual and Fast out of the kinds killed and expects something to
        // remain. A third kind added to the waves here would let it pass without a single spawn
        // button pressed.
        math->SetMathParams(
            {{.ZombieType = ZombieType::Fast, .MinCount = 1, .Hardness = 15, .ThrowBonusWaveIncrease = 2}});
        BuildScreens();
        auto& controllerObject = world.CreateObject("game_controller");
        auto& controller = controllerObject.AddComponent<GameController>();
        controller.SetSceneRefs({.Spawner = spawner, .Player = hero, .Lines = lines});
        world.CreateObject("cheat_panel").AddComponent<CheatPanelGUI>();
    }

    // The new object fills its parent, so windows nested this way all cover the canvas and
    // positions inside them read as canvas positions.
    engine::GameObject& Element(const std::string& name, engine::GameObject& parent) {
        engine::GameObject& object = world.CreateObject(name, &parent);
        object.AddComponent<engine::RectTransform>().StretchToParent();
        return object;
    }
    // The component sits on a holder and its window is a child object, so the window can be
    // switched on its own. _canvas must be set before the first call.
    template <class T>
    T& Widget(const std::string& name) {
        engine::GameObject& holder = Element(name, *_canvas);
        T& widget = holder.AddComponent<T>();
        widget.SetWidgetWindow(&Element(name + "Window", holder));
        return widget;
    }
    // The button is placed from the window's {0, 0} corner. With centre {640, 360} and size 160 by
    // 80 it spans x from 560 to 720 and y from 320 to 400.
    void ButtonIn(engine::GameObject& window, const std::string& name, engine::Vec2 centre,
                  std::function<void()> onClick) {
        engine::GameObject& object = world.CreateObject(name, &window);
        object.AddComponent<engine::RectTransform>().PlaceAt({0.f, 0.f}, centre, {160.f, 80.f});
        object.AddComponent<engine::Image>();
        object.AddComponent<engine::Button>().OnClick.AddListener(std::move(onClick));
    }

    // Sets _canvas before the first Widget call, which dereferences it. The button callbacks
    // capture widgets by reference; these refer to the components in the world, not to locals, so
    // they stay valid after this method returns for as long as the widgets live.
    void BuildScreens() {
        _canvas = &world.CreateObject("UI");
        // One canvas unit stays one pixel at whatever screen size a test sets, so the button
        // positions below are pixel positions.
        _canvas->AddComponent<engine::Canvas>().ScaleMode = engine::CanvasScaleMode::ConstantPixelSize;

        auto& menu = Widget<MainMenuUI>("MainMenu");
        ButtonIn(*menu.WidgetWindow(), "StartButton", {640.f, 360.f}, [&menu] { menu.StartGame(); });

        auto& hud = Widget<ControlButtonUI>("Hud");
        engine::GameObject& area = Element("SwipeArea", *hud.WidgetWindow());
        area.AddComponent<engine::Image>();
        auto& swipe = area.AddComponent<SwipeControlUI>();
        swipe.SetSceneRefs({.SwipeDelta = 60.f, .SecondTouchTimeOut = 0.3f});
        hud.SetSceneRefs({.SwipeControlUI = &swipe});
        ButtonIn(*hud.WidgetWindow(), "PauseButton", {1200.f, 680.f}, [&hud] { hud.OnPauseButtonClick(); });

        auto& pause = Widget<PauseMenuUI>("PauseMenu");
        ButtonIn(*pause.WidgetWindow(), "ResumeButton", {640.f, 420.f}, [&pause] { pause.HideWidget(); });
        // The result screen has a MenuButton too, so the object name alone does not tell the two
        // apart; the window above it does.
        ButtonIn(*pause.WidgetWindow(), "MenuButton", {640.f, 300.f}, [&pause] { pause.GoToMenu(); });

        auto& result = Widget<GameResultUI>("GameResult");
        ButtonIn(*result.WidgetWindow(), "MenuButton", {640.f, 200.f}, [&result] { result.GoToMenu(); });

        // Added last, when all four screens already stand below the canvas.
        _canvas->AddComponent<UIManager>();
    }

    PlayOptions Options(const std::string& strategy, std::uint32_t seed) const {
        PlayOptions options;
        options.Strategy = strategy;
        options.Seed = seed;
        // At 60 frames a second this is 10800 frames, three minutes of play; the menu timeout
        // below is 600 frames, ten seconds.
        options.MaxFrames = 60 * 60 * 3;
        options.MenuTimeoutFrames = 60 * 10;
        return options;
    }

    // Not owned: the world holds the object. Null until BuildScreens has run.
    engine::GameObject* _canvas = nullptr;
};

// The menu is awaited only once. The second session starts from wherever the first one ended, so
// it also checks that the first left the game fit to play again.
TEST_F(StandInGameTest, IdleGoesRoundTheLoopTwice) {
    AutoPlayer player(Options("idle", 1), world, backend);
    ASSERT_TRUE(player.WaitForMainMenu());
    for (int session = 0; session < 2; ++session) {
        const SessionSummary summary = player.PlaySession(session);
        // Without fences the zombies of the other lanes never reach an idle hero here.
        EXPECT_TRUE(summary.End == "game_over" || summary.End == "frame_limit") << summary.ToJson().dump();
        EXPECT_GE(summary.WavesReached, 1) << summary.ToJson().dump();
        // Standing idle must send the hero no gestures, so even one grenade or rage is a failure.
        EXPECT_EQ(summary.GrenadesThrown, 0);
        EXPECT_EQ(summary.Rages, 0);
    }
}

// Asks for more than the idle test does: kills, a rage, and more than one wave, so the second wave
// must have begun.
TEST_F(StandInGameTest, CompetentPlaysThroughGesturesAndKills) {
    AutoPlayer player(Options("competent", 2), world, backend);
    ASSERT_TRUE(player.WaitForMainMenu());
    const SessionSummary summary = player.PlaySession(0);
    EXPECT_TRUE(summary.End == "game_over" || summary.End == "frame_limit") << summary.ToJson().dump();
    int kills = 0;
    for (const auto& [kind, count] : summary.KillsByKind) kills += count;
    EXPECT_GT(kills, 0) << summary.ToJson().dump();
    EXPECT_GT(summary.WavesReached, 1);
    EXPECT_GT(summary.Rages, 0) << "double taps start rage";
}

TEST_F(StandInGameTest, MonkeyWithCheatsEndsEverySessionBackAtTheMenu) {
    PlayOptions options = Options("monkey", 4);
    // Set before the screen size is worked out, since the width and height are computed from these
    // options.
    options.Cheats = true;
    // Tall enough for the cheat panel's spawn buttons.
    world.Input().SetScreenSize(ScreenWidthOf(options), ScreenHeightOf(options));
    AutoPlayer player(options, world, backend);
    ASSERT_TRUE(player.WaitForMainMenu());
    std::set<std::string> kinds;
    // The kinds are gathered over all six sessions, so one session in which no spawn button is hit
    // does not fail the test.
    for (int session = 0; session < 6; ++session) {
        const SessionSummary summary = player.PlaySession(session);
        EXPECT_TRUE(summary.End == "frame_limit" || summary.End == "menu_exit" || summary.End == "game_over")
            << summary.ToJson().dump();
        for (const auto& [kind, count] : summary.KillsByKind) kinds.insert(kind);
    }
    // Waves here bring casual and fast zombies only; any other kind came from the spawn buttons.
    kinds.erase("Casual");
    kinds.erase("Fast");
    EXPECT_FALSE(kinds.empty()) << "the cheat panel's spawn buttons were never pressed";
}

TEST_F(StandInGameTest, MonkeyLeavesThroughThePauseMenuAtTheFrameLimit) {
    PlayOptions options = Options("monkey", 3);
    // Ten seconds instead of three minutes, to cut the session short while the fight is still on.
    options.MaxFrames = 600;
    AutoPlayer player(options, world, backend);
    ASSERT_TRUE(player.WaitForMainMenu());
    const SessionSummary summary = player.PlaySession(0);
    EXPECT_TRUE(summary.End == "frame_limit" || summary.End == "menu_exit" || summary.End == "game_over")
        << summary.ToJson().dump();
    // The summary only says why the session stopped; this shows that the main menu can be reached
    // afterwards.
    EXPECT_TRUE(player.WaitForMainMenu());
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Clang tells of the sanitizer through __has_feature and GCC through __SANITIZE_ADDRESS__. The two
// conditions above are nested because a preprocessor without __has_feature cannot parse a call to
// it, even behind a && on the same line.
#define DEADLANES_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(DEADLANES_ASAN)
// A constant rather than an #if around the test, so the test body is compiled in both builds.
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

// 100 sessions in one world: where the resident memory is after the 100th is within a few megabytes of
// where it was after the 10th.
TEST_F(StandInGameTest, MemoryDoesNotGrowFromSessionToSession) {
    if (SANITIZED) GTEST_SKIP() << "the sanitizer's quarantine holds freed memory";
    PlayOptions options = Options("monkey", 9);
    options.Cheats = true;
    options.MaxFrames = 60 * 30;
    AutoPlayer player(options, world, backend);
    ASSERT_TRUE(player.WaitForMainMenu());
    long tenth = 0;
    long last = 0;
    // Counted from 1, so session 10 is the tenth. The first ten are left out of the measure, as
    // memory taken once and kept is not growth.
    for (int session = 1; session <= 100; ++session) {
        const SessionSummary summary = player.PlaySession(session);
        // The three ends accepted by the other tests, game_over, menu_exit and frame_limit, all
        // contain an underscore. An end without one stops the test at once instead of after the
        // remaining sessions.
        ASSERT_NE(summary.End.find_first_of("_"), std::string::npos) << summary.ToJson().dump();
        if (session == 10) tenth = summary.ResidentMemoryKb;
        last = summary.ResidentMemoryKb;
    }
    std::printf("resident memory: %ld kB after session 10, %ld kB after session 100\n", tenth, last);
    // 4096 kB over 90 sessions is about 45 kB each: a steady growth of 50 kB a session gives 4500
    // kB and fails, one of 40 kB gives 3600 kB and passes.
    EXPECT_LE(last - tenth, 4 * 1024);
}

// One stand-in game per run, built afresh, as a new process would.
class StandInGameRun : public StandInGameTest {
public:
    // The framework's test class is abstract until this is defined; the empty body makes the
    // fixture a type that can be created directly.
    void TestBody() override {}
    void SetScreen(int width, int height) { world.Input().SetScreenSize(width, height); }
    std::vector<std::string> Play(const PlayOptions& options, int sessions) {
        AutoPlayer player(options, world, backend);
        std::vector<std::string> summaries;
        if (!player.WaitForMainMenu()) return summaries;
        // The replay test compares these strings whole, so they must hold no reading that differs
        // between equal runs, as resident memory does. If the menu never came, the list is
        // returned empty and callers notice by its size.
        for (int session = 0; session < sessions; ++session)
            summaries.push_back(player.PlaySession(session).ToJson(false).dump());
        return summaries;
    }
};

TEST(StandInGameReplay, SameSeedAndStrategyGiveTheSameSummaries) {
    for (const char* strategy : {"competent", "monkey"}) {
        PlayOptions options;
        options.Strategy = strategy;
        options.Seed = 21;
        options.MaxFrames = 60 * 60;
        options.Cheats = true;
        std::vector<std::string> first;
        {
            // The inner scope destroys the first game before the second is built, so the two never
            // exist together.
            StandInGameRun run;
            first = run.Play(options, 2);
        }
        StandInGameRun again;
        const std::vector<std::string> second = again.Play(options, 2);
        // Two empty lists would compare equal, and first[0] is read below, so the size has to be
        // settled first.
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first, second) << strategy;
        EXPECT_NE(first[0], first[1]) << strategy << ": the two sessions of a run are not copies";
    }
}

// A short soak: monkey sessions with cheats over many seeds, each on a fresh stand-in game. Run in the
// sanitizer build it is the sanitizer soak of the player and the game code it reaches.
TEST(StandInGameSoak, MonkeySessionsOverManySeedsAllGetBackToTheMenu) {
    // Twenty seeds with two sessions each, 40 sessions of at most 3600 frames. The seed goes into
    // each failure message so that one bad run can be repeated alone.
    for (std::uint32_t seed = 100; seed < 120; ++seed) {
        PlayOptions options;
        options.Strategy = "monkey";
        options.Seed = seed;
        options.Cheats = true;
        options.MaxFrames = 60 * 60;
        StandInGameRun run;
        run.SetScreen(ScreenWidthOf(options), ScreenHeightOf(options));
        const std::vector<std::string> lines = run.Play(options, 2);
        ASSERT_EQ(lines.size(), 2u) << "seed " << seed;
        for (const std::string& line : lines)
            EXPECT_TRUE(line.find("\"end\":\"game_over\"") != std::string::npos ||
                        line.find("\"end\":\"menu_exit\"") != std::string::npos ||
                        line.find("\"end\":\"frame_limit\"") != std::string::npos)
                << "seed " << seed << ": " << line;
    }
}

}  // namespace
