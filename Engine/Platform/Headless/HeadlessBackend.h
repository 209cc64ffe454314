#pragma once

#include "Engine/Core/World.h"

namespace engine {

// Runs a world without a window: fixed frame time, scripted pointer and keys, no sound device.
class HeadlessBackend {
public:
    explicit HeadlessBackend(World& world, float frameTime = 1.f / 60.f, int width = 1280, int height = 720);

    World& GetWorld() { return _world; }
    float FrameTime() const { return _frameTime; }

    void StepFrame();
    void StepFrames(int count);
    // Steps whole frames until at least `seconds` of unscaled time have passed.
    void StepSeconds(float seconds);
    // Steps until the condition holds or `maxFrames` ran out; tells whether it held.
    template <class Condition>
    bool StepUntil(Condition&& condition, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            if (condition()) return true;
            StepFrame();
        }
        return condition();
    }

    // Pointer positions are screen pixels with y growing upward.
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // Down and up within one frame.
    void Click(Vec2 position);
    // Down, moves over `frames` frames, up.
    void Drag(Vec2 from, Vec2 to, int frames = 6);
    void KeyPress(Key key);
    // Down for one frame, then up (a pad must be connected for the game to take it).
    void PadPress(PadButton button);

private:
    World& _world;
    float _frameTime;
};

}  // namespace engine
