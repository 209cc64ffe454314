#pragma once

namespace engine {

class GameObject;

// A world-wide facility (physics, animation, rendering state, sound, UI, SDK) with hooks at fixed places of
// the frame. Created on first use through World::Service<T>() and kept until the world ends.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    // Inside each physics step, after the components' physics-step updates: step the simulation and
    // report contacts.
    virtual void PhysicsStep(float /*fixedDeltaTime*/) {}
    // Before the frame updates: deliver input (pointer events to UI elements).
    virtual void PreUpdate() {}
    // After the frame updates and before routines resume.
    virtual void Update() {}
    // After routines resume: animators step and fire clip events.
    virtual void Animate(float /*deltaTime*/) {}
    // After the GUI pass.
    virtual void AfterGui() {}
    // Last thing of a frame, after deferred destruction.
    virtual void EndFrame() {}
};

}  // namespace engine
