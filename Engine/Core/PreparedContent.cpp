#include "Engine/Core/PreparedContent.h"

namespace engine {

bool PreparedContent::Prepare(std::chrono::microseconds budget) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + budget;
    do {
        if (_queue.empty()) return true;
        Pending next = std::move(_queue.front());
        _queue.pop_front();
        _queuedNames.erase(next.name);
        // Asked for (and made) since it was queued: nothing to do.
        if (_made.contains(next.name)) continue;
        _made.insert_or_assign(next.name, Made{next.type, next.make()});
    } while (Clock::now() < end);
    return _queue.empty();
}

}  // namespace engine
