#pragma once

#include "Engine/Core/Subsystem.h"

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>

namespace engine {

class World;

// Immutable content made in code (sounds, pictures) kept by name for the world's life, so that it is made
// once, and so that it can be made ahead, a little every frame, while something else shows.
class PreparedContent final : public Subsystem {
public:
    explicit PreparedContent(World&) {}

    template <class T>
    using Maker = std::function<std::shared_ptr<const T>()>;

    // The content of this name, made now by `make` when it was not made before.
    template <class T>
    std::shared_ptr<const T> Get(const std::string& name, const Maker<T>& make) {
        if (const auto it = _made.find(name); it != _made.end() && it->second.type == typeid(T))
            return std::static_pointer_cast<const T>(it->second.content);
        std::shared_ptr<const T> content = make();
        _made.insert_or_assign(name, Made{typeid(T), content});
        return content;
    }

    // Queues content for Prepare unless it is made or queued already.
    template <class T>
    void Queue(const std::string& name, Maker<T> make) {
        if (_made.contains(name) || _queuedNames.contains(name)) return;
        _queuedNames.insert(name);
        _queue.push_back(
            {name, typeid(T), [make = std::move(make)] { return std::shared_ptr<const void>(make()); }});
    }

    // Makes queued content, oldest first, until `budget` has passed (at least one piece when any is
    // queued). True when nothing is left queued.
    bool Prepare(std::chrono::microseconds budget);
    std::size_t Queued() const { return _queue.size(); }
    bool Has(const std::string& name) const { return _made.contains(name); }

private:
    struct Made {
        std::type_index type;
        std::shared_ptr<const void> content;
    };
    struct Pending {
        std::string name;
        std::type_index type;
        std::function<std::shared_ptr<const void>()> make;
    };
    std::unordered_map<std::string, Made> _made;
    std::unordered_set<std::string> _queuedNames;
    std::deque<Pending> _queue;
};

}  // namespace engine
