#pragma once

#include "Engine/Physics/BulletIncludes.h"

#include <memory>
#include <vector>

namespace engine {

// Bullet's tree broadphase, with one more tree for each crowd: the proxies of a filter group that is not in
// their own mask (a layer that never touches itself). A crowd's member that moves walks the shared trees
// and the other crowds, never its own, so a dense crowd does not meet itself at every move; the pairs it
// forms are those the group filter lets through, as before.
class CrowdBroadphase final : public btDbvtBroadphase {
public:
    CrowdBroadphase();
    ~CrowdBroadphase() override;
    CrowdBroadphase(const CrowdBroadphase&) = delete;
    CrowdBroadphase& operator=(const CrowdBroadphase&) = delete;

    btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType,
                                   void* userPtr, int collisionFilterGroup, int collisionFilterMask,
                                   btDispatcher* dispatcher) override;
    void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
    void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
                 const btVector3& aabbMin = btVector3(0, 0, 0),
                 const btVector3& aabbMax = btVector3(0, 0, 0)) override;
    void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                  btBroadphaseAabbCallback& callback) override;
    void calculateOverlappingPairs(btDispatcher* dispatcher) override;
    void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
    void resetPool(btDispatcher* dispatcher) override;

    std::size_t CrowdCount() const { return _crowds.size(); }
    // Proxies in crowd trees, of every crowd.
    int CrowdProxyCount() const;

private:
    struct Crowd {
        int Group = 0;
        btDbvt Tree;
    };
    static bool IsCrowd(int group, int mask) { return group != 0 && (group & mask) == 0; }
    Crowd* CrowdOf(const btDbvtProxy& proxy) const;
    // The number of the group's crowd, made if new.
    int CrowdFor(int group);
    // Pairs the proxy with what overlaps its leaf in the shared trees and in every crowd but its own; a new
    // proxy (no leaf walk yet) is tested by its box.
    void PairMoved(btDbvtProxy& proxy, const Crowd* own);
    void PairNew(btDbvtProxy& proxy, const btDbvtVolume& box, const Crowd* own);

    std::vector<std::unique_ptr<Crowd>> _crowds;
    btAlignedObjectArray<const btDbvtNode*> _rayStack;
};

}  // namespace engine
