#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Identifies one subscription to a BoundEvent; 0 is never handed out.
using ListenerId = std::uint64_t;

// A list of callbacks that scene code fills and a control raises. Callbacks run in the order they were added.
// A callback removed while the event is being raised is not called afterwards in that raise; one added
// meanwhile waits for the next raise.
template <class... Args>
class BoundEvent {
public:
    using Callback = std::function<void(Args...)>;

    // An empty callback is not added; the returned id is then 0.
    ListenerId AddListener(Callback callback) {
        if (!callback) return 0;
        const ListenerId id = ++_lastId;
        _listeners.push_back({id, std::make_shared<Callback>(std::move(callback))});
        return id;
    }
    // Removing an id that is not subscribed (or was removed already) does nothing.
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Listener& listener) { return listener.Id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }
    bool HasListener(ListenerId id) const {
        return std::any_of(_listeners.begin(), _listeners.end(),
                           [id](const Listener& listener) { return listener.Id == id; });
    }

    void Invoke(Args... args) const {
        if (_listeners.empty()) return;
        const std::vector<Listener> snapshot = _listeners;
        for (const Listener& listener : snapshot) {
            if (!HasListener(listener.Id)) continue;
            (*listener.Function)(args...);
        }
    }

private:
    struct Listener {
        ListenerId Id;
        std::shared_ptr<Callback> Function;
    };

    std::vector<Listener> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace engine
