#pragma once

#include "Apps/autoplay/GestureInput.h"
#include "Apps/autoplay/PlayOptions.h"
#include "Apps/autoplay/SessionSummary.h"
#include "Apps/autoplay/UiProbe.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"

#include <filesystem>
#include <memory>

namespace engine {
class ReplayRecorder;
}
class Strategy;

// Runs the real game headless and plays it through its screens: waits for the main menu, presses start,
// plays a session with a strategy until game over, goes through the loot-box and result screens back to
// the menu. One instance keeps one world for all its sessions, as one run of the game would.
class AutoPlayer {
public:
    // Presses allowed on the loot-box screen before giving up on it.
    static constexpr int MAX_LOOT_BOX_PRESSES = 200;
    // Frames the screens may take to answer a press.
    static constexpr int SCREEN_TIMEOUT_FRAMES = 60 * 20;

    // Loads the real scenes into a world of its own.
    explicit AutoPlayer(PlayOptions options);
    // Plays a world someone else built and keeps (tests on code-built scenes); the store options are unused.
    AutoPlayer(PlayOptions options, engine::World& world, engine::HeadlessBackend& backend);
    ~AutoPlayer();
    AutoPlayer(const AutoPlayer&) = delete;
    AutoPlayer& operator=(const AutoPlayer&) = delete;

    // Steps until the main menu with a pressable start button is on screen; false on time-out.
    bool WaitForMainMenu();
    // Presses start and waits until the HUD is up; false when the session did not begin.
    bool StartSession();
    // From the main menu back to the main menu; `index` numbers the sessions of this run.
    SessionSummary PlaySession(int index);

    engine::World& World() { return *_world; }
    engine::HeadlessBackend& Backend() { return *_backend; }
    const PlayOptions& Options() const { return _options; }
    UiProbe& Ui() { return _ui; }
    GestureInput& Input() { return _input; }
    const std::filesystem::path& StoreDir() const { return _storeDir; }
    // The recording asked for with --record, once it could be opened.
    engine::ReplayRecorder* Recorder() { return _recorder.get(); }

private:
    void HookObserver();
    engine::Vec2 ScreenSize() const;
    bool PressButton(engine::Button* button);
    bool GameOverShown() const;
    void LeaveThroughPauseMenu();
    int CloseLootBoxes();
    bool CloseResultScreen();
    int ProfileMoney() const;

    PlayOptions _options;
    std::filesystem::path _storeDir;
    bool _ownsStoreDir = false;
    std::unique_ptr<engine::World> _ownedWorld;
    std::unique_ptr<engine::HeadlessBackend> _ownedBackend;
    engine::World* _world;
    engine::HeadlessBackend* _backend;
    UiProbe _ui;
    GestureInput _input;
    std::unique_ptr<Strategy> _strategy;
    std::unique_ptr<engine::ReplayRecorder> _recorder;
    std::function<void()> _observeFrame;
};
