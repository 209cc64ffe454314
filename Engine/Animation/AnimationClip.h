#pragma once

#include "Engine/Animation/AnimationEvent.h"

#include <string>
#include <vector>

namespace engine {

// A named stretch of animation: its length, whether it loops, and the events marked on it. The animator
// only needs the timing; poses belong to the renderer.
//
// Play time is the time since the clip's state was entered. It grows without bound; a looping clip repeats
// every `Length()` seconds of it, a clip that does not loop holds its last frame after its end.
class AnimationClip {
public:
    // Cycles of a looping clip whose events one step may fire; a longer step skips the earliest ones.
    static constexpr int MAX_EVENT_CYCLES_PER_STEP = 64;

    // A negative length counts as 0. Event times are clamped into the clip.
    AnimationClip(std::string name, float length, bool looping = false,
                  std::vector<AnimationEvent> events = {});

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }
    bool IsLooping() const { return _looping; }
    // Sorted by time; events at the same time keep the order they were added in.
    const std::vector<AnimationEvent>& Events() const { return _events; }
    void AddEvent(AnimationEvent event);

    // Events passed while play time moves from `from` to `to` (from <= to), in the order they occur. An
    // event exactly at `from` counts only when `includeFrom` (the moment of entering the state); one
    // exactly at `to` counts. In a looping clip an event at the end and one at 0 both fire at each wrap,
    // the end one first.
    void CollectEvents(double from, double to, bool includeFrom,
                       std::vector<const AnimationEvent*>& out) const;

    // Play time divided by the length: past 1 after the end, for looping clips too (2.25 = a quarter into
    // the third pass). A clip of length 0 reads 1 once any time has passed.
    double NormalizedTime(double playTime) const;
    // Position within the clip: wraps for looping clips, holds at the end for the others.
    float ClipTime(double playTime) const;

private:
    bool Loops() const { return _looping && _length > 0.f; }

    std::string _name;
    float _length;
    bool _looping;
    std::vector<AnimationEvent> _events;
};

}  // namespace engine
