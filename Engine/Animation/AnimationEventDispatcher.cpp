/*
 * Keeps handlers in registration order and calls those whose name matches an event. Removal only
 * flags an entry; flagged and ownerless entries are erased when no dispatch is running. A dispatch
 * works on its own list of shared pointers, so handlers can change the registrations while it
 * runs.
 */
#include "Engine/Animation/AnimationEventDispatcher.h"

#include "Engine/Core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

void AnimationEventDispatcher::Add(Component& owner, std::string functionName, Handler handler) {
    if (!handler || owner.IsDestroyed()) return;
    if (_dispatchDepth == 0) Prune();
    _entries.push_back(std::make_shared<Entry>(Entry{&owner, std::move(functionName), std::move(handler)}));
}

void AnimationEventDispatcher::RemoveAll(const Component& owner) {
    // The flag also reaches entries that a running dispatch has already collected, so they are not
    // called afterwards.
    for (auto& entry : _entries)
        if (entry->Owner.Get() == &owner) entry->Removed = true;
    if (_dispatchDepth == 0) Prune();
}

void AnimationEventDispatcher::Dispatch(const AnimationEvent& event) {
    if (_dispatchDepth == 0) Prune();
    // A handler may dispatch again (an event handler that moves the animator), so each level keeps its own
    // list of matches.
    std::vector<std::shared_ptr<Entry>> matching;
    for (const auto& entry : _entries)
        if (!entry->Removed && entry->FunctionName == event.FunctionName) matching.push_back(entry);
    if (matching.empty()) return;
    ++_dispatchDepth;
    for (const auto& entry : matching) {
        Component* owner = entry->Owner.Get();
        // Checked right before the call, because an earlier handler in this list may have removed,
        // destroyed or disabled this one's owner.
        if (entry->Removed || owner == nullptr || !owner->IsActiveAndEnabled()) continue;
        try {
            entry->Call(event);
        } catch (const std::exception& e) {
            Log::Error("Animation event \"{}\" failed: {}", event.FunctionName, e.what());
        } catch (...) {
            Log::Error("Animation event \"{}\" failed", event.FunctionName);
        }
    }
    // Reached even after a handler throws, since its exception is caught above; a depth left
    // raised would stop all later pruning.
    --_dispatchDepth;
}

std::size_t AnimationEventDispatcher::Count() const {
    // The list's size would be too high, as dead entries can wait there for the next prune.
    // Handlers of disabled owners are counted.
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(), [](const auto& entry) {
        return !entry->Removed && entry->Owner.Get() != nullptr;
    }));
}

void AnimationEventDispatcher::Prune() {
    std::erase_if(_entries,
                  [](const auto& entry) { return entry->Removed || entry->Owner.Get() == nullptr; });
}

}  // namespace engine
