#pragma once

#include "Apps/autoplay/SessionObserver.h"
#include "Apps/autoplay/SessionSummary.h"
#include "Apps/autoplay/UiProbe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class World;
}

// Follows the sessions of a game someone else plays (a person in the window, or a replay), reading the
// game's state after every frame: a session runs from the HUD coming up to the main menu showing again.
// The summaries come out the same for a session and its replay.
class SessionWatch {
public:
    SessionWatch(engine::World& world, std::uint32_t seed, std::string source);
    ~SessionWatch();
    SessionWatch(const SessionWatch&) = delete;
    SessionWatch& operator=(const SessionWatch&) = delete;

    // Call after every frame; true in the frame a session ended (its summary is then Finished().back()).
    bool AfterFrame();

    bool InSession() const { return _phase != Phase::Menu; }
    const std::vector<SessionSummary>& Finished() const { return _finished; }
    // The finished sessions and, if one is running, its summary so far ended "cut_short".
    std::vector<SessionSummary> Summaries() const;

private:
    enum class Phase { Menu, Playing, AfterGame };

    void Begin();
    void EndPlay();
    SessionSummary Close(std::string end) const;
    int ProfileMoney() const;
    int ProfileLootBoxes() const;

    engine::World& _world;
    UiProbe _ui;
    std::uint32_t _seed;
    std::string _source;
    Phase _phase = Phase::Menu;
    std::unique_ptr<SessionObserver> _observer;
    SessionSummary _current;
    long long _startFrame = 0;
    double _startTime = 0.0;
    int _moneyBefore = 0;
    int _lastLootBoxes = 0;
    bool _pausedLastFrame = false;
    std::vector<SessionSummary> _finished;
};
