/*
 * Splits a running game into sessions by watching which screens are shown. AfterFrame moves from
 * Menu to Playing when the HUD appears, to AfterGame when a result or loot-box screen appears, and
 * back to Menu once the main menu shows. Begin takes the starting values, EndPlay the results, and
 * Close builds the finished summary from both and the observer's counts.
 */
#include "Apps/autoplay/SessionWatch.h"

#include "Engine/Core/World.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/Scripts/Dto/Player.h"
#include "GameAssets/Scripts/Management/GameController.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/GameResultUI/Scripts/GameResultUI.h"
#include "GameAssets/UI/LootBoxUI/Scripts/LootBoxUI.h"
#include "GameAssets/UI/MainMenuUI/Scripts/MainMenuUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"

SessionWatch::SessionWatch(engine::World& world, std::uint32_t seed, std::string source)
    : _world(world), _ui(world), _seed(seed), _source(std::move(source)) {}

SessionWatch::~SessionWatch() = default;

int SessionWatch::ProfileMoney() const {
    const GameController* controller = _world.FindObjectOfType<GameController>();
    return controller && controller->PlayerData() ? controller->PlayerData()->Money() : 0;
}

int SessionWatch::ProfileLootBoxes() const {
    const GameInfo* session = GameInfo::Current();
    return session ? session->LootBoxCount() : 0;
}

// Resets all that belongs to one session. Session numbers start at 0, as they are the count of
// sessions finished so far.
void SessionWatch::Begin() {
    _phase = Phase::Playing;
    _current = SessionSummary{};
    _current.Seed = _seed;
    _current.Session = static_cast<int>(_finished.size());
    _current.Strategy = _source;
    _startFrame = _world.Time().FrameCount();
    _startTime = _world.Time().UnscaledTime();
    _moneyBefore = ProfileMoney();
    _observer = std::make_unique<SessionObserver>(_world);
    _pausedLastFrame = false;
}

void SessionWatch::EndPlay() {
    _phase = Phase::AfterGame;
    // The flag still holds the previous playing frame's value, so a result screen that follows the
    // pause menu means the player left through it.
    _current.End = _pausedLastFrame ? "menu_exit" : "game_over";
    if (const GameInfo* session = GameInfo::Current()) {
        _current.WavesReached = session->WaveNumber();
        _current.Score = session->Score();
    }
    // Money going from 500 to 620 gives 120 credited.
    _current.MoneyCredited = ProfileMoney() - _moneyBefore;
    _lastLootBoxes = ProfileLootBoxes();
}

// Works on a copy, so a running session can be summed up without ending it. Frames and time run up
// to this call, including the screens after play.
SessionSummary SessionWatch::Close(std::string end) const {
    SessionSummary summary = _current;
    if (_observer) _observer->Fill(summary);
    // Once play is over the recorded ending is kept; `end` is used while still playing.
    if (summary.End.empty() || _phase != Phase::AfterGame) summary.End = std::move(end);
    summary.Frames = _world.Time().FrameCount() - _startFrame;
    summary.SimulatedSeconds = _world.Time().UnscaledTime() - _startTime;
    return summary;
}

bool SessionWatch::AfterFrame() {
    const bool gameOver = _ui.Shown<GameResultUI>() || _ui.Shown<LootBoxUI>();
    switch (_phase) {
        case Phase::Menu:
            if (_ui.Shown<ControlButtonUI>() && !gameOver) Begin();
            return false;
        case Phase::Playing:
            if (gameOver) {
                EndPlay();
                return false;
            }
            _observer->Observe();
            _pausedLastFrame = _ui.Shown<PauseMenuUI>() != nullptr;
            return false;
        case Phase::AfterGame: {
            // Boxes opened on the loot-box screen leave the session's count.
            const int boxes = ProfileLootBoxes();
            // Going from 3 boxes to 1 adds 2; a rise only moves the baseline.
            if (boxes < _lastLootBoxes) _current.LootBoxesOpened += _lastLootBoxes - boxes;
            _lastLootBoxes = boxes;
            if (!_ui.Shown<MainMenuUI>()) return false;
            // The summary must be built before the observer is released, because Close reads its
            // counts.
            _finished.push_back(Close(_current.End));
            _observer.reset();
            _phase = Phase::Menu;
            return true;
        }
    }
    return false;
}

std::vector<SessionSummary> SessionWatch::Summaries() const {
    std::vector<SessionSummary> all = _finished;
    if (_phase != Phase::Menu) all.push_back(Close("cut_short"));
    return all;
}
