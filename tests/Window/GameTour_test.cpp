// A real session through the window back end: the game's scenes in an SDL window, mouse and key events
// pushed into SDL's queue, screenshots of every screen on the way. Pictures go to DEADLANES_TOUR_DIR when
// set (make screenshots), else to the test's temporary folder.

#include "Engine/Core/World.h"
#include "Engine/Platform/Sdl/SdlApp.h"
#include "Engine/Platform/Sdl/UiDrawer.h"
#include "Engine/Platform/Sdl/UiFonts.h"
#include "Engine/Render/Display.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Barricades/Fences/PlayerSandbags/Scripts/PlayerSandbagsBarricadePart.h"
#include "GameAssets/Barricades/Fences/Spikes/Scripts/SpikesBarricadePart.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerController.h"
#include "GameAssets/MainHeroes/Player/Scripts/PlayerHealthBar.h"
#include "GameAssets/Scenes/GameScenes.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/Scripts/Management/LineController.h"
#include "GameAssets/Scripts/Management/Spawner/ZombieSpawner.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"
#include "GameAssets/UI/SettingsUI/Scripts/SettingsUI.h"
#include "tests/Window/ForeignFocusFilter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// Drives the game only through frames and SDL events, apart from the places where the test reaches
// into the world to speed things up. Members are destroyed in reverse order: the event filter
// first, then the app, and last the world the app refers to.
class GameTourTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 1280;
    static constexpr int HEIGHT = 720;

    void SetUp() override {
        const char* dir = std::getenv("DEADLANES_TOUR_DIR");
        // A variable that is set but empty counts as unset; otherwise the pictures would land in
        // the current folder.
        shots =
            dir && *dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir()) / "tour";
        std::filesystem::create_directories(shots);
        // Data saved by an earlier run would change what the menu and the session show, so the
        // world starts with none. The fixed seed serves the same end.
        std::filesystem::remove_all(dataDir);
        world = std::make_unique<engine::World>(engine::WorldConfig{.dataDirectory = dataDir, .seed = 11u});
        engine::sdl::SdlAppConfig config;
        config.width = WIDTH;
        config.height = HEIGHT;
        config.vsync = false;
        // Frames run as fast as the machine allows, yet each is set to advance the game by a
        // thirtieth of a second. That is why waits in the test are written as 30 times a number of
        // seconds.
        config.paceToTargetFrameRate = false;
        config.fixedDeltaTime = 1.f / 30.f;
        config.msaaSamples = 1;
        app = std::make_unique<engine::sdl::SdlApp>(*world, config);
        // After this skip `focus` is still null and no scene is loaded; the test body does not
        // run.
        if (!app->Init()) GTEST_SKIP() << "No window: " << app->Error();
        focus = std::make_unique<ForeignFocusFilter>();
        app->AddInitHook([](engine::World&) { engine::sdl::LoadUiFonts(); });
        app->AddOverlay([](engine::World& w) { engine::sdl::DrawUi(w); });
        scenes::RegisterGameScenes(*world, std::make_shared<DesignData>());
        world->LoadSceneNow(scenes::STARTUP_SCENE);
    }

    // Looks at the condition before each frame, so one that already holds costs no frame, and once
    // more after the last. The result is false when the frames run out or when the app itself
    // stops. `done` may act on the game too, as it is called once per frame.
    bool RunUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            if (!app->RunFrame()) return false;
        }
        return done();
    }
    // The condition never holds, so exactly `n` frames pass unless the app stops earlier.
    void Frames(int n) {
        RunUntil([] { return false; }, n);
    }

    // The picture is only requested here and needs frames to be taken, so two are run before the
    // file is looked for. These frames also advance the game. A missing picture fails the test but
    // lets the tour go on.
    void Shot(const std::string& name) {
        world->Service<engine::Display>().RequestScreenshot((shots / (name + ".png")).string());
        app->RunFrame();
        app->RunFrame();
        EXPECT_TRUE(std::filesystem::exists(shots / (name + ".png"))) << name;
    }

    // SDL window coordinates: y down from the top.
    static void PushMouse(Uint32 type, int x, int y) {
        // Zeroed first, since only the fields that matter are set. SDL copies the event into its
        // queue, so a local variable is enough.
        SDL_Event e{};
        e.type = type;
        // `motion` and `button` share storage in the SDL_Event union, so only the one that belongs
        // to the type may be filled.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.windowID = 0;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        }
        SDL_PushEvent(&e);
    }
    // Takes engine coordinates, with y up from the bottom, and flips them for SDL: y 300 becomes
    // 720 - 300 = 420. Press and release are both queued before the one frame, so the app gets
    // them together.
    void ClickAt(engine::Vec2 pointerUp) {
        const int x = static_cast<int>(pointerUp.x);
        const int y = HEIGHT - static_cast<int>(pointerUp.y);
        PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        PushMouse(SDL_MOUSEBUTTONUP, x, y);
        app->RunFrame();
    }
    // Moves in six equal steps with a frame for each, so the game sees a moving pointer and not a
    // jump. From x 640 to 400 the steps are 40 pixels: 600, 560 and so on to 400. The press and
    // the release have frames of their own.
    void Drag(engine::Vec2 from, engine::Vec2 to) {
        PushMouse(SDL_MOUSEBUTTONDOWN, static_cast<int>(from.x), HEIGHT - static_cast<int>(from.y));
        app->RunFrame();
        for (int i = 1; i <= 6; ++i) {
            const engine::Vec2 p = from + (to - from) * (static_cast<float>(i) / 6.f);
            PushMouse(SDL_MOUSEMOTION, static_cast<int>(p.x), HEIGHT - static_cast<int>(p.y));
            app->RunFrame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, static_cast<int>(to.x), HEIGHT - static_cast<int>(to.y));
        app->RunFrame();
    }
    // Queues press and release but runs no frame, unlike ClickAt; the key takes effect with the
    // next frame the caller runs.
    static void PushKey(SDL_Keycode key) {
        for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.keysym.sym = key;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            SDL_PushEvent(&e);
        }
    }

    // The visible button whose caption contains `caption`.
    engine::Button* FindButton(const std::string& caption) const {
        // Any text below the button may match, and a part of the caption is enough. The first
        // match wins, so a caption found on several buttons gives whichever comes first; null when
        // there is none.
        for (engine::Button* button : world->FindObjectsOfType<engine::Button>()) {
            for (engine::Text* text : button->gameObject().GetComponentsInChildren<engine::Text>())
                if (text->GetText().find(caption) != std::string::npos) return button;
        }
        return nullptr;
    }
    // Sends a pointer click to the middle of the button's screen rectangle instead of calling its
    // handler, so the button must really be reachable there. True only says that the click was
    // sent, not that the button reacted.
    bool Click(const std::string& caption) {
        engine::Button* button = FindButton(caption);
        if (button == nullptr) return false;
        auto* rect = button->GetComponent<engine::RectTransform>();
        if (rect == nullptr) return false;
        ClickAt(rect->ScreenRect().Center());
        return true;
    }
    template <class Widget>
    bool Showing() const {
        // A widget that exists but is inactive counts as not showing, the same as one that is not
        // there.
        auto* widget = world->FindObjectOfType<Widget>();
        return widget != nullptr && widget->IsActive();
    }
    GameController* Controller() const { return world->FindObjectOfType<GameController>(); }
    ZombieSpawner* Spawner() const { return world->FindObjectOfType<ZombieSpawner>(); }

    std::filesystem::path shots;
    // Set by its initializer, so the path is ready when SetUp clears it and hands it to the world.
    std::filesystem::path dataDir = std::filesystem::path(::testing::TempDir()) / "tour_data";
    std::unique_ptr<engine::World> world;
    std::unique_ptr<engine::sdl::SdlApp> app;
    std::unique_ptr<ForeignFocusFilter> focus;
};

TEST_F(GameTourTest, ASessionFromTheMenuToTheResultAndBack) {
    // Up to 20 seconds of game time for the startup scene to reach the menu.
    ASSERT_TRUE(RunUntil([&] { return Showing<MainMenuUI>(); }, 30 * 20));
    Frames(10);
    Shot("game-menu");

    ASSERT_TRUE(Click("SHOP"));
    Frames(3);
    Shot("game-shop");
    ASSERT_TRUE(Click("SKINS"));
    Frames(3);
    Shot("game-skins");
    ASSERT_TRUE(Click("SKINS"));
    Frames(2);
    ASSERT_TRUE(Click("SETTINGS"));
    Frames(3);
    ASSERT_TRUE(Showing<SettingsUI>());
    Shot("game-settings");
    ASSERT_TRUE(Click("DONE"));
    Frames(2);
    ASSERT_FALSE(Showing<SettingsUI>());

    ASSERT_TRUE(Click("PLAY"));
    // There may be no session for a while after the click, so Current is tested for null before
    // the wave number is read.
    ASSERT_TRUE(RunUntil(
        [&] { return GameInfo::Current(*world) != nullptr && GameInfo::Current(*world)->WaveNumber() >= 1; },
        30 * 15));
    GameInfo& session = *GameInfo::Current(*world);
    Frames(4);
    Shot("game-banner");
    session.PlayerData().AddGrenades(3);
    session.PlayerData().AddHammers(30);

    // Several kinds at once, in every lane.
    ZombieSpawner& spawner = *Spawner();
    const auto* lines = world->FindObjectOfType<LineController>();
    ASSERT_NE(lines, nullptr);
    const ZombieType kinds[] = {ZombieType::Giant,   ZombieType::Burrito, ZombieType::Soldier,
                                ZombieType::Courier, ZombieType::Fast,    ZombieType::Necromancer};
    // `i % 3` picks the lane and the integer division `i / 3` the row. For i = 4 that is the Fast
    // one in lane 1, 6 units nearer along z than the Burrito that i = 1 put at the lane's end.
    for (int i = 0; i < 6; ++i) {
        const Line* line = lines->GetLineByIndex(i % 3);
        ASSERT_NE(line, nullptr);
        spawner.SpawnZombieOfType(kinds[i],
                                  line->LineEnd->transform().Position() - engine::Vec3(0, 0, 6.f * (i / 3)),
                                  line->LineEnd->transform().Rotation(), line->LineIndex);
    }
    Frames(30 * 6);
    Shot("game-wave");

    // Close up in the hero's lane: hits, numbers, a kill.
    auto* hero = world->FindWithTag("Player")->GetComponent<PlayerController>();
    ASSERT_NE(hero, nullptr);
    const Line* heroLine = lines->GetLineByIndex(hero->CurrentPositionIndex());
    ASSERT_NE(heroLine, nullptr);
    // Placed at 12, 15 and 18 units from the start of the lane, so they arrive one after another.
    for (int i = 0; i < 3; ++i)
        spawner.SpawnZombieOfType(
            ZombieType::Casual,
            heroLine->LineStart->transform().Position() + engine::Vec3(0, 0, 12.f + 3.f * i),
            heroLine->LineEnd->transform().Rotation(), heroLine->LineIndex);
    Frames(18);
    Shot("game-hits");

    Drag({640.f, 300.f}, {400.f, 300.f});  // to the lane on the left
    Frames(20);
    // Only queued here; the first of the following frames delivers it.
    PushKey(SDLK_UP);  // a grenade
    Frames(30);
    Shot("game-grenade");

    session.IncreaseRage(1e9f);
    // Two clicks on one spot, four frames or about 0.13 seconds apart: one frame inside ClickAt
    // and three after it.
    ClickAt({640.f, 300.f});
    Frames(3);
    ClickAt({640.f, 300.f});
    Frames(30 * 2);
    Shot("game-rage");

    // End the wave with a damaged spike fence so that the break offers the repair.
    for (auto* spikes : world->FindObjectsOfType<SpikesBarricadePart>()) spikes->RecieveDamage(1e6f);
    ASSERT_TRUE(RunUntil(
        [&] {
            // The condition also does the work: it kills what is there before every frame, since
            // zombies that spawn later in the wave would otherwise keep it going.
            spawner.KillAllZombies();
            return Showing<PrepareForWaveUI>();
        },
        30 * 90));
    Frames(15);
    Shot("game-wavebreak");
    // A sandbag fence breaks (in the break, so no zombie is left to walk through): its lane flashes and the
    // warning shows.
    const auto sandbags = world->FindObjectsOfType<PlayerSandbagsBarricadePart>();
    // Asserted because front() on an empty vector is undefined.
    ASSERT_FALSE(sandbags.empty());
    sandbags.front()->RecieveDamage(1e6f);
    Frames(8);
    Shot("game-fence");

    session.IncreaseLootBoxes(2);
    // Four fifths of the full health for the picture of the hurt hero; the far larger hit below is
    // the one meant to kill. Without a health bar this step is left out.
    if (auto* health = hero->GetComponent<PlayerHealthBar>()) hero->RecieveDamage(health->MaxHealth() * 0.8f);
    Frames(3);
    Shot("game-hurt");
    hero->RecieveDamage(1e9f);
    Frames(24);
    Shot("game-death");
    ASSERT_TRUE(RunUntil([&] { return Showing<LootBoxUI>(); }, 30 * 10));
    Frames(5);
    Shot("game-lootbox");
    // `||` stops at the first caption found, so each round clicks one button at most, and a round
    // that finds none just lets ten frames pass. Eight rounds bound the loop; whether the boxes
    // are really done is decided by the wait that follows.
    for (int i = 0; i < 8 && Showing<LootBoxUI>(); ++i) {
        Click("OPEN") || Click("TAP") || Click("COLLECT");
        Frames(10);
    }
    ASSERT_TRUE(RunUntil([&] { return Showing<GameResultUI>(); }, 30 * 5));
    Frames(5);
    Shot("game-result");

    ASSERT_TRUE(Click("MENU"));
    ASSERT_TRUE(RunUntil([&] { return Showing<MainMenuUI>(); }, 30 * 5));
    // A pause or slow motion from the session must not outlast it, or the menu would run at the
    // wrong speed.
    EXPECT_EQ(world->Time().TimeScale(), 1.f);
}

}  // namespace
