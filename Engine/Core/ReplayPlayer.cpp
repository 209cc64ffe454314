/*
 * Replays a recording by passing each frame's events to the world's input and then stepping the
 * world with the recorded times. StepFrame moves one frame per call and uses Feed to turn a stored
 * event into the matching input call.
 */
#include "Engine/Core/ReplayPlayer.h"

#include "Engine/Core/World.h"

namespace engine {

void ReplayPlayer::Feed(const ReplayEvent& event, Input& input) {
    switch (event.kind) {
        case ReplayEventKind::PointerDown:
            input.FeedPointerDown(event.position);
            break;
        case ReplayEventKind::PointerMove:
            input.FeedPointerMove(event.position);
            break;
        case ReplayEventKind::PointerUp:
            input.FeedPointerUp(event.position);
            break;
        case ReplayEventKind::KeyDown:
        case ReplayEventKind::KeyUp:
            input.FeedKey(event.key, event.kind == ReplayEventKind::KeyDown);
            break;
        case ReplayEventKind::FocusLost:
            input.FeedFocusLost();
            break;
        case ReplayEventKind::ScreenSize:
            input.SetScreenSize(event.width, event.height);
            break;
    }
}

bool ReplayPlayer::StepFrame(World& world) {
    if (Done()) return false;
    const ReplayFrame& frame = _replay.frames[_next++];
    // Events go in first, in recorded order, because the step that follows must see them as it did
    // while recording.
    for (std::uint32_t i = 0; i < frame.eventCount; ++i)
        Feed(_replay.events[frame.firstEvent + i], world.Input());
    world.Step(frame.unscaledDeltaTime, frame.realSeconds);
    return true;
}

}  // namespace engine
