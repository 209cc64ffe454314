// The crowd broadphase against Bullet's own tree broadphase, fed the same proxies and moves: every pair of
// overlapping boxes that the group filter lets through is there in both, no crowd meets itself, and rays and
// box tests find the same proxies.
#include "Engine/Physics/CrowdBroadphase.h"
#include "Engine/Physics/BulletIncludes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace {

using engine::CrowdBroadphase;
using BroadphasePairs = std::set<std::pair<int, int>>;

constexpr int STREET_GROUP = 1;  // touches everything
constexpr int WALKER_GROUP = 2;  // never touches itself
constexpr int SHOT_GROUP = 4;    // never touches itself, touches the walkers
constexpr int BODY_GROUP = -1;   // every bit, as simulated bodies join
constexpr int WALKER_MASK = ~WALKER_GROUP;
// Two proxies pair when the group of one meets the mask of the other, both ways round. Walker and
// shot pass, as 2 & 3 and 4 & ~2 are both non-zero; shot and shot fail, as 4 & 3 is 0.
constexpr int SHOT_MASK = WALKER_GROUP | STREET_GROUP;

struct BroadphaseMember {
    int Group;
    int Mask;
    btVector3 Center;
    btVector3 Half;
};

// One broadphase with its own pair cache and dispatcher, as a collision world holds them.
struct BroadphaseRun {
    explicit BroadphaseRun(std::unique_ptr<btBroadphaseInterface> made) : broadphase(std::move(made)) {}
    // The dispatcher takes the configuration's address, so it is declared after it. Members are
    // destroyed in reverse order, so the broadphase goes before the dispatcher.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    std::unique_ptr<btBroadphaseInterface> broadphase;
    // Runs parallel to the test's list of members. A removed proxy leaves a null behind instead of
    // closing the gap, so later indexes stay valid.
    std::vector<btBroadphaseProxy*> proxies;

    // Results are compared by uid, so both broadphases must number their proxies alike when they
    // are created in the same order.
    void Add(const BroadphaseMember& m) {
        proxies.push_back(broadphase->createProxy(m.Center - m.Half, m.Center + m.Half, BOX_SHAPE_PROXYTYPE,
                                                  nullptr, m.Group, m.Mask, &dispatcher));
    }
    void Move(std::size_t i, const BroadphaseMember& m) {
        broadphase->setAabb(proxies[i], m.Center - m.Half, m.Center + m.Half, &dispatcher);
    }
    void Remove(std::size_t i) {
        // The pairs point at the proxy, so they are cleaned out while it still exists.
        broadphase->getOverlappingPairCache()->cleanProxyFromPairs(proxies[i], &dispatcher);
        broadphase->destroyProxy(proxies[i], &dispatcher);
        proxies[i] = nullptr;
    }
    // The pairs held whose boxes overlap now (a pair may linger a few steps after its boxes part).
    BroadphasePairs Touching() const {
        BroadphasePairs pairs;
        const btOverlappingPairCache* cache = broadphase->getOverlappingPairCache();
        for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
            const btBroadphasePair& pair = cache->getOverlappingPairArrayPtr()[i];
            // The cache may hold a pair in either order; the uids are sorted before they go into
            // the set, so that (7, 3) and (3, 7) count as the same pair.
            const btBroadphaseProxy* a = pair.m_pProxy0;
            const btBroadphaseProxy* b = pair.m_pProxy1;
            if (TestAabbAgainstAabb2(a->m_aabbMin, a->m_aabbMax, b->m_aabbMin, b->m_aabbMax))
                pairs.insert(std::minmax(a->getUid(), b->getUid()));
        }
        return pairs;
    }
    // The ray callback has to carry the inverse direction, the signs and the length, because
    // Bullet's tree reads them from it during rayTest. from and to must differ, or the direction
    // cannot be normalized.
    std::set<int> AlongRay(const btVector3& from, const btVector3& to) {
        struct Callback : btBroadphaseRayCallback {
            std::set<int> found;
            bool process(const btBroadphaseProxy* proxy) override {
                found.insert(proxy->getUid());
                // Returning true keeps the search going, so the set gathers what lies along the
                // whole ray and not just the first find.
                return true;
            }
        } callback;
        const btVector3 direction = (to - from).normalized();
        for (int axis = 0; axis < 3; ++axis) {
            // An axis the ray does not move along gets a huge number in place of a division by
            // zero: a ray straight along z has the inverse (large, large, 1).
            callback.m_rayDirectionInverse[axis] =
                direction[axis] == 0.f ? btScalar(BT_LARGE_FLOAT) : btScalar(1.f) / direction[axis];
            // The sign tells the box test which of the two bounds the ray meets first on this
            // axis.
            callback.m_signs[axis] = callback.m_rayDirectionInverse[axis] < 0.f ? 1u : 0u;
        }
        // direction has length 1, so this is the ray's length, 35 for the ray from z -5 to 30 used
        // below.
        callback.m_lambda_max = direction.dot(to - from);
        broadphase->rayTest(from, to, callback);
        return callback.found;
    }
    std::set<int> InBox(const btVector3& min, const btVector3& max) {
        struct Callback : btBroadphaseAabbCallback {
            std::set<int> found;
            bool process(const btBroadphaseProxy* proxy) override {
                found.insert(proxy->getUid());
                return true;
            }
        } callback;
        broadphase->aabbTest(min, max, callback);
        return callback.found;
    }
};

// A small generator of its own, so that both broadphases get the very same walk.
struct WalkSteps {
    std::uint32_t state = 12345u;
    float Next() {
        // Unsigned arithmetic wraps by definition, so the sequence is the same on every platform.
        state = state * 1664525u + 1013904223u;
        // Dropping 8 bits leaves 24, which a float holds exactly, so the result is at least 0 and
        // stays below 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

TEST(CrowdBroadphase, FormsThePairsOfBulletsTreeBroadphaseAndNoneWithinACrowd) {
    BroadphaseRun plain(std::make_unique<btDbvtBroadphase>());
    BroadphaseRun crowd(std::make_unique<CrowdBroadphase>());
    WalkSteps steps;
    std::vector<BroadphaseMember> members;
    // A dense crowd of walkers in a lane, shots among them, a few street boxes and two bodies.
    for (int i = 0; i < 60; ++i)
        members.push_back({WALKER_GROUP, WALKER_MASK, btVector3(steps.Next() * 4.f, 0.f, steps.Next() * 20.f),
                           btVector3(0.4f, 1.f, 0.4f)});
    for (int i = 0; i < 6; ++i)
        members.push_back({SHOT_GROUP, SHOT_MASK, btVector3(steps.Next() * 4.f, 0.f, steps.Next() * 20.f),
                           btVector3(0.1f, 0.1f, 0.1f)});
    for (int i = 0; i < 5; ++i)
        members.push_back({STREET_GROUP, -1, btVector3(2.f, -0.5f, 4.f * i), btVector3(3.f, 0.5f, 2.f)});
    members.push_back({BODY_GROUP, BODY_GROUP, btVector3(2.f, 0.f, 10.f), btVector3(0.3f, 0.3f, 0.3f)});
    members.push_back({BODY_GROUP, BODY_GROUP, btVector3(1.f, 0.f, 5.f), btVector3(0.3f, 0.3f, 0.3f)});
    // Each member is made once and handed to both runs, so the random numbers are drawn once and
    // the boxes are identical.
    for (const BroadphaseMember& m : members) {
        plain.Add(m);
        crowd.Add(m);
    }
    // 60 walkers and 6 shots. The street boxes and the bodies may meet their own kind, so they are
    // not counted as crowd.
    EXPECT_EQ(static_cast<CrowdBroadphase&>(*crowd.broadphase).CrowdProxyCount(), 66);

    for (int frame = 0; frame < 120; ++frame) {
        SCOPED_TRACE(frame);
        for (std::size_t i = 0; i < members.size(); ++i) {
            // The two runs remove the same indexes, so a null in plain stands for both. Street
            // boxes never move.
            if (plain.proxies[i] == nullptr || members[i].Group == STREET_GROUP) continue;
            const float speed = members[i].Group == SHOT_GROUP ? 0.5f : 0.03f;
            // A walker drifts up to 0.03 per frame towards lower z and a shot up to 0.5, so the
            // shots cross the crowd and pairs keep forming and parting.
            members[i].Center += btVector3(steps.Next() - 0.5f, 0.f, -steps.Next()) * speed;
            plain.Move(i, members[i]);
            crowd.Move(i, members[i]);
        }
        // Happens at frames 29, 59, 89 and 119, which remove walkers 0 to 3. The newcomer goes to
        // the end of the list and does not take the freed index.
        if (frame % 30 == 29) {  // a walker dies, another comes
            const auto gone = static_cast<std::size_t>(frame / 30);
            plain.Remove(gone);
            crowd.Remove(gone);
            const BroadphaseMember fresh{WALKER_GROUP, WALKER_MASK, btVector3(2.f, 0.f, 18.f),
                                         btVector3(0.4f, 1.f, 0.4f)};
            members.push_back(fresh);
            plain.Add(fresh);
            crowd.Add(fresh);
        }
        // Brings the cached pairs up to date with this frame's moves and must run before they are
        // compared.
        plain.broadphase->calculateOverlappingPairs(&plain.dispatcher);
        crowd.broadphase->calculateOverlappingPairs(&crowd.dispatcher);

        const BroadphasePairs touching = plain.Touching();
        // The raw caches may differ, since each broadphase drops parted pairs in its own time;
        // Touching filters those out on both sides.
        ASSERT_EQ(crowd.Touching(), touching);
        const btOverlappingPairCache* cache = crowd.broadphase->getOverlappingPairCache();
        for (int i = 0; i < cache->getNumOverlappingPairs(); ++i) {
            const btBroadphasePair& pair = cache->getOverlappingPairArrayPtr()[i];
            // This looks at the lingering pairs as well. One direction is enough here, because the
            // pairs that must not exist are those within one crowd, where both proxies have the
            // same group and mask.
            ASSERT_FALSE((pair.m_pProxy0->m_collisionFilterGroup & pair.m_pProxy1->m_collisionFilterMask) ==
                         0)
                << "a pair the group filter turns away";
        }
    }
    // Two empty sets would also be equal, so this makes sure that the comparison had something to
    // compare.
    EXPECT_FALSE(plain.Touching().empty());

    const btVector3 from(2.f, 0.f, -5.f), to(2.f, 0.f, 30.f);
    EXPECT_EQ(crowd.AlongRay(from, to), plain.AlongRay(from, to));
    EXPECT_FALSE(plain.AlongRay(from, to).empty());
    const btVector3 min(0.f, -1.f, 2.f), max(4.f, 1.f, 12.f);
    EXPECT_EQ(crowd.InBox(min, max), plain.InBox(min, max));
    EXPECT_FALSE(plain.InBox(min, max).empty());

    for (std::size_t i = 0; i < plain.proxies.size(); ++i)
        if (plain.proxies[i] != nullptr) {
            plain.Remove(i);
            crowd.Remove(i);
        }
    // Removing the last proxies must leave no pair behind and bring the crowd count back to 0.
    EXPECT_EQ(crowd.broadphase->getOverlappingPairCache()->getNumOverlappingPairs(), 0);
    EXPECT_EQ(static_cast<CrowdBroadphase&>(*crowd.broadphase).CrowdProxyCount(), 0);
}

}  // namespace
