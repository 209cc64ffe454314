#pragma once

namespace engine {

class GameObject;

// Where a service's hooks run among the other services' hooks of the same place in the frame: lower first,
// equal ones in the order the services were made.
struct ServiceOrder {
    static constexpr int PHYSICS = 100;
    static constexpr int UI = 200;
    static constexpr int DEBUG_GUI = 300;
    static constexpr int ANIMATION = 400;
    static constexpr int AUDIO = 500;
    static constexpr int DEFAULT = 1000;  // rendering state and the game's own services
};

// A world-wide facility (physics, animation, rendering state, sound, UI, SDK) with hooks at fixed places of
// the frame. Created on first use through World::Service<T>() and kept until the world ends.
class Subsystem {
public:
    virtual ~Subsystem() = default;

    virtual int FrameOrder() const { return ServiceOrder::DEFAULT; }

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
