/*
 * Stands in for a remote service by queueing its answers as callbacks that Update runs. The ready
 * answer and the session-start answer both go through the same queue, while triggers are kept in
 * memory and appended to the log file at once. Nothing is answered unless Update is called
 * regularly.
 */
#include "Engine/Core/PublisherSdk.h"

#include "Engine/Core/Json.h"
#include "Engine/Core/Log.h"

#include <fstream>

namespace engine {

LocalPublisherSdk::LocalPublisherSdk(const std::filesystem::path& dataDirectory)
    : _eventsLog(dataDirectory / "events.log") {}

PublisherSdk::ListenerId LocalPublisherSdk::AddReadyListener(std::function<void()> listener) {
    const ListenerId id = _nextId++;
    _readyListeners.emplace_back(id, std::move(listener));
    return id;
}

void LocalPublisherSdk::RemoveReadyListener(ListenerId id) {
    std::erase_if(_readyListeners, [id](const auto& entry) { return entry.first == id; });
}

void LocalPublisherSdk::Initialize() {
    // Repeated calls, whether before or after the ready answer, queue nothing more, so listeners
    // hear it once.
    if (_initialized || _readyPending) return;
    _readyPending = true;
    _queued.push_back([this] {
        _readyPending = false;
        _initialized = true;
        Log::Info("Publisher SDK ready");
        // A listener may remove itself while being called.
        const auto listeners = _readyListeners;
        for (const auto& [id, listener] : listeners)
            if (listener) listener();
    });
}

void LocalPublisherSdk::NotifyGameStarted(std::function<void()> onSessionMayBegin) {
    Log::Info("Publisher SDK: time-based game started");
    _queued.push_back([callback = std::move(onSessionMayBegin)] {
        if (callback) callback();
    });
}

void LocalPublisherSdk::NotifyTrigger(const std::vector<std::string>& texts) {
    _triggers.push_back(texts);
    Json line = Json::object();
    line["trigger"] = texts;
    const std::string text = json::Dump(line);
    Log::Info("Publisher SDK trigger {}", text);
    std::error_code ec;
    std::filesystem::create_directories(_eventsLog.parent_path(), ec);
    std::ofstream out(_eventsLog, std::ios::app);
    if (out) out << text << '\n';
}

// A callback queued before one Update moves to the due list there and runs in the following one.
// The due list is taken into a local first, so callbacks may queue more work while the loop runs.
void LocalPublisherSdk::Update() {
    auto due = std::move(_due);
    _due = std::move(_queued);
    _queued.clear();
    for (auto& callback : due) callback();
}

}  // namespace engine
