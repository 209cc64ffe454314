/*
 * Turns a state's growing play time into the events passed, a normalized time and a position
 * within the clip. The constructor and later additions share one insertion path, which keeps
 * events sorted and inside the clip; the event search relies on both.
 */
#include "Engine/Animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(std::string name, float length, bool looping, std::vector<AnimationEvent> events)
    : _name(std::move(name)),
      _length(std::isfinite(length) ? std::max(0.f, length) : 0.f),
      _looping(looping) {
    for (auto& event : events) AddEvent(std::move(event));
}

void AnimationClip::AddEvent(AnimationEvent event) {
    event.Time = std::isfinite(event.Time) ? std::clamp(event.Time, 0.f, _length) : 0.f;
    // The insertion may move the stored events, so pointers handed out earlier by CollectEvents
    // must not be kept across it.
    const auto at = std::upper_bound(_events.begin(), _events.end(), event.Time,
                                     [](float time, const AnimationEvent& e) { return time < e.Time; });
    _events.insert(at, std::move(event));
}

void AnimationClip::CollectEvents(double from, double to, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
    if (_events.empty() || to < from) return;
    // The start is normally excluded and the end included, so an event on the boundary of two
    // consecutive steps fires once.
    const auto passed = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    // A looping clip of length 0 also goes this way, which keeps the divisions below from dividing
    // by zero.
    if (!Loops()) {
        for (const auto& event : _events)
            if (passed(event.Time)) out.push_back(&event);
        return;
    }
    const double length = _length;
    // An event at the very end of cycle c sits at the start time of cycle c + 1, so start one cycle early.
    auto firstCycle = static_cast<long long>(std::floor(from / length)) - 1;
    const auto lastCycle = static_cast<long long>(std::floor(to / length));
    firstCycle = std::max({firstCycle, 0LL, lastCycle - MAX_EVENT_CYCLES_PER_STEP});
    // With length 2 and a step from 3.5 to 4.5, cycles 0 to 2 are visited: an event at 2 fires in
    // cycle 1 and one at 0 in cycle 2, both at play time 4.
    for (long long cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const double cycleStart = static_cast<double>(cycle) * length;
        for (const auto& event : _events)
            if (passed(cycleStart + event.Time)) out.push_back(&event);
    }
}

double AnimationClip::NormalizedTime(double playTime) const {
    if (_length <= 0.f) return playTime > 0.0 ? 1.0 : 0.0;
    return playTime / _length;
}

float AnimationClip::ClipTime(double playTime) const {
    if (playTime <= 0.0) return 0.f;
    if (!Loops()) return static_cast<float>(std::min(playTime, static_cast<double>(_length)));
    // An exact multiple of the length wraps to 0: with length 2, play time 4.5 gives 0.5 and 4
    // gives 0.
    return static_cast<float>(std::fmod(playTime, static_cast<double>(_length)));
}

}  // namespace engine
