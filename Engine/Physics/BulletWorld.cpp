#include "Engine/Physics/BulletWorld.h"

#include <algorithm>

namespace engine {

void BulletWorld::updateAabbs() {
    _moving.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i)
        if (m_forceUpdateAllAabbs || m_nonStaticRigidBodies[i]->isActive())
            _moving.push_back(m_nonStaticRigidBodies[i]);
    // In the order Bullet keeps its objects, as its own update goes: the pairs a move forms join Bullet's
    // list of pairs in the order of the moves.
    std::sort(_moving.begin(), _moving.end(), [](const btRigidBody* a, const btRigidBody* b) {
        return a->getWorldArrayIndex() < b->getWorldArrayIndex();
    });
    for (btRigidBody* body : _moving) updateSingleAabb(body);
}

void BulletWorld::saveKinematicState(btScalar timeStep) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->getActivationState() != ISLAND_SLEEPING && body->isKinematicObject())
            body->saveKinematicState(timeStep);
    }
}

}  // namespace engine
