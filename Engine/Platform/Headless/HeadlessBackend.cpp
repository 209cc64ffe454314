/*
 * Drives a world from code, one fixed-length frame at a time. Input calls only feed events; the
 * world advances in StepFrame, so the helpers place their steps to decide which events share a
 * frame.
 */
#include "Engine/Platform/Headless/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(World& world, float frameTime, int width, int height)
    : _world(world), _frameTime(frameTime) {
    _world.Input().SetScreenSize(width, height);
}

void HeadlessBackend::StepFrame() {
    _world.Step(_frameTime);
}

void HeadlessBackend::StepFrames(int count) {
    for (int i = 0; i < count; ++i) StepFrame();
}

void HeadlessBackend::StepSeconds(float seconds) {
    // The small slack keeps a rounding shortfall in the summed time from costing an extra frame.
    // The loop ends only if each step advances unscaled time.
    const double end = _world.Time().UnscaledTime() + seconds - 1e-6;
    while (_world.Time().UnscaledTime() < end) StepFrame();
}

void HeadlessBackend::PointerDown(Vec2 position) {
    _world.Input().FeedPointerDown(position);
}
void HeadlessBackend::PointerMove(Vec2 position) {
    _world.Input().FeedPointerMove(position);
}
void HeadlessBackend::PointerUp(Vec2 position) {
    _world.Input().FeedPointerUp(position);
}

void HeadlessBackend::Click(Vec2 position) {
    PointerDown(position);
    PointerUp(position);
    StepFrame();
}

void HeadlessBackend::Drag(Vec2 from, Vec2 to, int frames) {
    PointerDown(from);
    StepFrame();
    // A count below one still makes one move, straight to the end point.
    const int steps = frames < 1 ? 1 : frames;
    for (int i = 1; i <= steps; ++i) {
        // Six steps from x = 0 to x = 60 visit 10, 20 and so on to 60; with the press and release
        // frames the drag takes eight.
        PointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        StepFrame();
    }
    PointerUp(to);
    StepFrame();
}

void HeadlessBackend::KeyPress(Key key) {
    _world.Input().FeedKey(key, true);
    // The key is held for this whole frame, and the release is seen in the next.
    StepFrame();
    _world.Input().FeedKey(key, false);
    StepFrame();
}

void HeadlessBackend::PadPress(PadButton button) {
    _world.Input().FeedPadButton(button, true);
    StepFrame();
    _world.Input().FeedPadButton(button, false);
    StepFrame();
}

}  // namespace engine
