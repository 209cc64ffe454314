#pragma once

#include "Engine/Core/Subsystem.h"

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The publisher's session-analytics service, as the game sees it.
class PublisherSdk {
public:
    using ListenerId = int;
    virtual ~PublisherSdk() = default;

    virtual ListenerId AddReadyListener(std::function<void()> listener) = 0;
    virtual void RemoveReadyListener(ListenerId id) = 0;
    // Ready is reported once, on a later frame.
    virtual void Initialize() = 0;
    // A time-based game starts; `onSessionMayBegin` is called once, on a later frame.
    virtual void NotifyGameStarted(std::function<void()> onSessionMayBegin) = 0;
    virtual void NotifyTrigger(const std::vector<std::string>& texts) = 0;
};

// Local stand-in for the publisher's service: answers a frame later and appends each trigger as one JSON line
// to events.log in the data folder.
class LocalPublisherSdk final : public PublisherSdk, public Subsystem {
public:
    explicit LocalPublisherSdk(const std::filesystem::path& dataDirectory);

    ListenerId AddReadyListener(std::function<void()> listener) override;
    void RemoveReadyListener(ListenerId id) override;
    void Initialize() override;
    void NotifyGameStarted(std::function<void()> onSessionMayBegin) override;
    void NotifyTrigger(const std::vector<std::string>& texts) override;

    bool IsInitialized() const { return _initialized; }
    const std::vector<std::vector<std::string>>& Triggers() const { return _triggers; }
    const std::filesystem::path& EventsLog() const { return _eventsLog; }

    void Update() override;

private:
    std::filesystem::path _eventsLog;
    std::vector<std::pair<ListenerId, std::function<void()>>> _readyListeners;
    std::vector<std::function<void()>> _due;     // run at the next frame's update
    std::vector<std::function<void()>> _queued;  // asked for during this frame
    std::vector<std::vector<std::string>> _triggers;
    ListenerId _nextId = 1;
    bool _initialized = false;
    bool _readyPending = false;
};

}  // namespace engine
