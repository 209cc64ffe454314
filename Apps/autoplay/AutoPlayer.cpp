/*
 * Drives whole game sessions by finding buttons with the UI probe and sending taps through the
 * gesture input, then judging success by which screen appears. PlaySession is the main path: each
 * pass of its loop lets the strategy act and steps one more frame until an end screen shows.
 * Frames stepped through the gesture input reach the session observer by a hook, while waits step
 * the back end directly and are not observed. Both constructors set the same world and back-end
 * pointers, so the rest of the code need not know who owns them.
 */
#include "Apps/autoplay/AutoPlayer.h"

#include "Apps/autoplay/GameReplay.h"
#include "Apps/autoplay/HudControls.h"
#include "Apps/autoplay/SessionObserver.h"
#include "Apps/autoplay/Strategy.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/ReplayRecorder.h"
#include "Engine/UI/Button.h"
#include "GameAssets/Scenes/GameScenes.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"

#include <unistd.h>

#include <chrono>
#include <system_error>

namespace {

const std::vector<std::string_view> START_KEYWORDS = {"start", "play"};
const std::vector<std::string_view> LOOT_BOX_CLOSE_KEYWORDS = {"close", "ok", "collect", "continue"};
const std::vector<std::string_view> LOOT_BOX_OPEN_KEYWORDS = {"box", "open", "mystery", "loot"};
const std::vector<std::string_view> RESULT_MENU_KEYWORDS = {"menu", "home", "continue", "ok"};

// Process id and seed together keep parallel runs apart: process 4321 with seed 7 gets
// deadlanes-autoplay-4321-7.
std::filesystem::path MakeTempStore(std::uint32_t seed) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("deadlanes-autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
    std::filesystem::create_directories(base);
    return base;
}

}  // namespace

// Members are initialised in the order the header declares them, and each needs the earlier ones:
// options, store folder, world, back end, then the raw pointers that the probe and the input
// dereference. Keep that order when adding members, and read _options here, since the parameter
// has been moved from.
AutoPlayer::AutoPlayer(PlayOptions options)
    : _options(std::move(options)),
      _storeDir(_options.StoreDir.empty() ? MakeTempStore(_options.Seed) : _options.StoreDir),
      _ownsStoreDir(_options.StoreDir.empty()),
      _ownedWorld([&] {
          std::filesystem::create_directories(_storeDir);
          // The old store file must be gone before the world is constructed on this folder, or the
          // run would not start from a fresh profile.
          if (_options.FreshProfile) std::filesystem::remove(_storeDir / engine::KeyValueStore::FILE_NAME);
          return std::make_unique<engine::World>(
              engine::WorldConfig{.dataDirectory = _storeDir, .seed = _options.Seed});
      }()),
      _ownedBackend(std::make_unique<engine::HeadlessBackend>(
          *_ownedWorld, 1.f / 60.f, ScreenWidthOf(_options), ScreenHeightOf(_options))),
      _world(_ownedWorld.get()),
      _backend(_ownedBackend.get()),
      _ui(*_world),
      _input(*_backend),
      _strategy(MakeStrategy(_options.Strategy, _options.Seed)) {
    // Recording is set up before the game loads, so the header holds the store as it was at the
    // start and no input is missed. If the file cannot be opened, the run goes on without a
    // recording.
    if (!_options.RecordPath.empty()) {
        auto recorder = std::make_unique<engine::ReplayRecorder>(
            _options.RecordPath, game_replay::MakeHeader(*_world, _options.Strategy));
        if (recorder->IsOpen()) {
            recorder->Attach(_world->Input());
            _recorder = std::move(recorder);
        } else {
            engine::Log::Error("No replay: {}", recorder->Error());
        }
    }
    game_replay::LoadGame(*_world);
    HookObserver();
}

// Loads no scenes and starts no recording. _ownsStoreDir keeps its default of false, so the
// destructor leaves the borrowed world's folder alone.
AutoPlayer::AutoPlayer(PlayOptions options, engine::World& world, engine::HeadlessBackend& backend)
    : _options(std::move(options)),
      _storeDir(world.DataDirectory()),
      _world(&world),
      _backend(&backend),
      _ui(world),
      _input(backend),
      _strategy(MakeStrategy(_options.Strategy, _options.Seed)) {
    HookObserver();
}

// The hook is installed once and looks up _observeFrame on each frame, so PlaySession can switch
// observation on and off by setting or clearing that member.
void AutoPlayer::HookObserver() {
    _input.SetFrameHook([this] {
        if (_observeFrame) _observeFrame();
    });
}

// Tears down in reverse order of dependence: the recorder is attached to the world's input, the
// back end refers to the world, and the folder may go only after the world that uses it. The
// error_code overload keeps a failed removal from throwing out of the destructor.
AutoPlayer::~AutoPlayer() {
    _recorder.reset();
    _ownedBackend.reset();
    _ownedWorld.reset();
    if (_ownsStoreDir) {
        std::error_code ignored;
        std::filesystem::remove_all(_storeDir, ignored);
    }
}

engine::Vec2 AutoPlayer::ScreenSize() const {
    return {static_cast<float>(_world->Input().ScreenWidth()),
            static_cast<float>(_world->Input().ScreenHeight())};
}

bool AutoPlayer::WaitForMainMenu() {
    return _backend->StepUntil(
        [this] {
            const MainMenuUI* menu = _ui.Shown<MainMenuUI>();
            return menu && _ui.FindButton(*menu->WidgetWindow(), START_KEYWORDS);
        },
        static_cast<int>(_options.MenuTimeoutFrames));
}

// True means only that a tap was sent, not that the game reacted, so callers wait for the screen
// they expect. A null button or one without a press point gives false.
bool AutoPlayer::PressButton(engine::Button* button) {
    if (!button) return false;
    const auto point = _ui.PressPoint(*button);
    if (!point) return false;
    _input.Tap(*point);
    return true;
}

bool AutoPlayer::StartSession() {
    const MainMenuUI* menu = _ui.Shown<MainMenuUI>();
    if (!menu || !PressButton(_ui.FindButton(*menu->WidgetWindow(), START_KEYWORDS))) return false;
    return _backend->StepUntil([this] { return _ui.Shown<ControlButtonUI>() != nullptr; },
                               SCREEN_TIMEOUT_FRAMES);
}

bool AutoPlayer::GameOverShown() const {
    return _ui.Shown<GameResultUI>() || _ui.Shown<LootBoxUI>();
}

int AutoPlayer::ProfileMoney() const {
    const GameController* controller = _world->FindObjectOfType<GameController>();
    return controller && controller->PlayerData() ? controller->PlayerData()->Money() : 0;
}

// Results of the presses are ignored; PlaySession checks afterwards whether an end screen really
// came up.
void AutoPlayer::LeaveThroughPauseMenu() {
    if (!_ui.Shown<PauseMenuUI>()) PressButton(HudControls::PauseButton(_ui));
    PressButton(HudControls::PauseMenuExitButton(_ui));
    _backend->StepUntil([this] { return GameOverShown(); }, SCREEN_TIMEOUT_FRAMES);
}

int AutoPlayer::CloseLootBoxes() {
    int opened = 0;
    // Close is tried before open, so a finished box is dismissed first. When neither button can be
    // pressed, one frame passes to let the screen move on, and that pass also counts toward the
    // limit.
    for (int press = 0; press < MAX_LOOT_BOX_PRESSES; ++press) {
        const LootBoxUI* lootBox = _ui.Shown<LootBoxUI>();
        if (!lootBox) break;
        if (PressButton(_ui.FindButton(*lootBox->WidgetWindow(), LOOT_BOX_CLOSE_KEYWORDS))) continue;
        if (PressButton(_ui.FindButton(*lootBox->WidgetWindow(), LOOT_BOX_OPEN_KEYWORDS)))
            ++opened;
        else
            _backend->StepFrame();
    }
    return opened;
}

bool AutoPlayer::CloseResultScreen() {
    const bool shown =
        _backend->StepUntil([this] { return _ui.Shown<GameResultUI>() != nullptr; }, SCREEN_TIMEOUT_FRAMES);
    if (!shown) return false;
    // Cannot be null here, as the wait above has just ended with this screen shown.
    const GameResultUI* result = _ui.Shown<GameResultUI>();
    return PressButton(_ui.FindButton(*result->WidgetWindow(), RESULT_MENU_KEYWORDS));
}

SessionSummary AutoPlayer::PlaySession(int index) {
    const auto wallStart = std::chrono::steady_clock::now();
    SessionSummary summary;
    summary.Seed = _options.Seed;
    summary.Session = index;
    summary.Strategy = _options.Strategy;
    const long long startFrame = _world->Time().FrameCount();
    const double startTime = _world->Time().UnscaledTime();
    // Every exit goes through here, so even a failed session reports its totals. Frames and time
    // are differences because the world lives on between sessions: a start at frame 5000 and an
    // end at 17000 give 12000.
    const auto finish = [&](std::string end) {
        summary.End = std::move(end);
        summary.Frames = _world->Time().FrameCount() - startFrame;
        summary.SimulatedSeconds = _world->Time().UnscaledTime() - startTime;
        summary.WallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        summary.PeakMemoryKb = PeakResidentKb();
        summary.ResidentMemoryKb = CurrentResidentKb();
        return summary;
    };

    if (!_strategy) return finish("unknown strategy");
    if (!WaitForMainMenu()) return finish("main menu never shown");
    const int moneyBefore = ProfileMoney();
    if (!StartSession()) return finish("session did not start");

    SessionObserver observer(*_world);
    // The hook refers to the local observer, so it has to be cleared before this function returns;
    // there is no return between here and the reset.
    _observeFrame = [&observer] { observer.Observe(); };
    PlayContext context{*_world, _ui, _input, ScreenSize(), _options.Cheats};
    std::string end = "game_over";
    bool pausedLastFrame = false;
    while (!GameOverShown()) {
        // Counted from the top of the function, so frames spent waiting for the menu and the start
        // use up the limit too.
        if (_world->Time().FrameCount() - startFrame >= _options.MaxFrames) {
            end = "frame_limit";
            LeaveThroughPauseMenu();
            break;
        }
        // Sampled before the strategy acts, since the pause menu may be gone once the end screen
        // shows. If it was up at the start of the pass that ended the session, the end is reported
        // as menu_exit.
        pausedLastFrame = _ui.Shown<PauseMenuUI>() != nullptr;
        _strategy->Act(context);
        _input.StepFrame();
        if (GameOverShown() && pausedLastFrame) end = "menu_exit";
    }
    _observeFrame = nullptr;
    observer.Fill(summary);
    // Only a session that hit the frame limit and then failed to leave through the pause menu gets
    // here without an end screen.
    if (!GameOverShown()) return finish("game over screen never shown");

    if (const GameInfo* session = GameInfo::Current()) {
        summary.WavesReached = session->WaveNumber();
        summary.Score = session->Score();
    }
    // Taken before the loot boxes are opened, so money they might pay out is not part of this
    // figure.
    summary.MoneyCredited = ProfileMoney() - moneyBefore;
    summary.LootBoxesOpened = CloseLootBoxes();
    if (!CloseResultScreen()) return finish("result screen could not be closed");
    if (!WaitForMainMenu()) return finish("main menu not shown after the session");
    return finish(end);
}
