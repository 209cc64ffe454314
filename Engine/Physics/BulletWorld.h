#pragma once

#include "Engine/Physics/BulletIncludes.h"

#include <vector>

namespace engine {

// Bullet's dynamics world for a physics world that keeps its colliders' bounds itself: the physics world
// updates a collider's bounds whenever it brings a moved or reshaped collider up to date, so a step
// recomputes only the simulated bodies' bounds and leaves the still colliders untouched.
class BulletWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    // Only rigid bodies have a kinematic state to save, and Bullet lists every one that is not static.
    void saveKinematicState(btScalar timeStep) override;

private:
    std::vector<btRigidBody*> _moving;
};

}  // namespace engine
