#pragma once

#include "Engine/Animation/AnimationEvent.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The handlers that components register for clip events, by event name. A handler lives as long as the
// component that registered it; it is skipped while that component is disabled or its object inactive.
class AnimationEventDispatcher {
public:
    using Handler = std::function<void(const AnimationEvent&)>;

    void Add(Component& owner, std::string functionName, Handler handler);
    void RemoveAll(const Component& owner);
    // Calls every live handler of the event's name in the order registered; an event nobody handles is
    // ignored. Handlers may add or remove handlers meanwhile; ones added now first run at the next event.
    // A handler that throws is logged and the others still run.
    void Dispatch(const AnimationEvent& event);
    std::size_t Count() const;

private:
    struct Entry {
        Ref<Component> Owner;
        std::string FunctionName;
        Handler Call;
        bool Removed = false;
    };

    void Prune();

    std::vector<std::shared_ptr<Entry>> _entries;
    int _dispatchDepth = 0;
};

}  // namespace engine
