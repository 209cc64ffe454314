/*
 * Adds crowd trees beside the two trees of Bullet's btDbvtBroadphase and extends pairing, rays,
 * box queries and bounds to them. A proxy's filter picks its home: createProxy either passes it to
 * the base or puts it in its crowd's tree. setAabb handles both sorts itself, refits the leaf and
 * lets PairMoved walk the other trees. Pairs go into the base's one pair cache, and the base's own
 * pass later removes those whose leaves have parted.
 */
#include "Engine/Physics/CrowdBroadphase.h"

#include <algorithm>

namespace engine {

namespace {
// A crowd's proxies carry a stage past the base's stages: the number of their crowd.
constexpr int FIRST_CROWD_STAGE = btDbvtBroadphase::STAGECOUNT + 1;
constexpr int CACHE_LINE = 64;

// Puts the proxy at the head of a stage list; links[0] is the previous proxy, links[1] the next.
void ListAppend(btDbvtProxy* item, btDbvtProxy*& list) {
    item->links[0] = nullptr;
    item->links[1] = list;
    if (list) list->links[0] = item;
    list = item;
}

// A proxy with no previous one is the head, so the list itself must move on to the next.
void ListRemove(btDbvtProxy* item, btDbvtProxy*& list) {
    if (item->links[0])
        item->links[0]->links[1] = item->links[1];
    else
        list = item->links[1];
    if (item->links[1]) item->links[1]->links[0] = item->links[0];
}

// Forms the pairs of one proxy with the leaves it is walked against, as the base's own walks do.
struct PairMaker final : btDbvt::ICollide {
    PairMaker(btDbvtBroadphase& broadphase, btDbvtProxy& proxy) : _broadphase(broadphase), _proxy(proxy) {}
    void Process(const btDbvtNode* a, const btDbvtNode* b) override {
        // A walk through the tree that holds the proxy also reaches its own leaf.
        if (a == b) return;
        _broadphase.m_paircache->addOverlappingPair(static_cast<btDbvtProxy*>(a->data),
                                                    static_cast<btDbvtProxy*>(b->data));
        // The base's cleanup uses this count to decide how many cached pairs it tests in a pass.
        ++_broadphase.m_newpairs;
    }
    void Process(const btDbvtNode* leaf) override { Process(leaf, _proxy.leaf); }

private:
    btDbvtBroadphase& _broadphase;
    btDbvtProxy& _proxy;
};

// Hands each leaf a tree walk reaches to a ray's or a box's callback.
template <class Callback>
struct LeafVisitor final : btDbvt::ICollide {
    explicit LeafVisitor(Callback& callback) : _callback(callback) {}
    void Process(const btDbvtNode* leaf) override {
        _callback.process(static_cast<btDbvtProxy*>(leaf->data));
    }

private:
    Callback& _callback;
};
}  // namespace

CrowdBroadphase::CrowdBroadphase() = default;
CrowdBroadphase::~CrowdBroadphase() = default;

CrowdBroadphase::Crowd* CrowdBroadphase::CrowdOf(const btDbvtProxy& proxy) const {
    // Told by the filter, which lies beside the box and the leaf that a move reads: a crowd's member keeps
    // its filter for life.
    if (!IsCrowd(proxy.m_collisionFilterGroup, proxy.m_collisionFilterMask)) return nullptr;
    for (const auto& crowd : _crowds)
        if (crowd->Group == proxy.m_collisionFilterGroup) return crowd.get();
    return nullptr;
}

// Crowds are appended and not removed, so a number stays valid as an index and as part of a stage.
int CrowdBroadphase::CrowdFor(int group) {
    const auto found = std::find_if(_crowds.begin(), _crowds.end(),
                                    [group](const auto& crowd) { return crowd->Group == group; });
    if (found != _crowds.end()) return static_cast<int>(found - _crowds.begin());
    _crowds.push_back(std::make_unique<Crowd>());
    _crowds.back()->Group = group;
    return static_cast<int>(_crowds.size()) - 1;
}

int CrowdBroadphase::CrowdProxyCount() const {
    int count = 0;
    for (const auto& crowd : _crowds) count += crowd->Tree.m_leaves;
    return count;
}

btBroadphaseProxy* CrowdBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                int shapeType, void* userPtr, int collisionFilterGroup,
                                                int collisionFilterMask, btDispatcher* dispatcher) {
    const ATTRIBUTE_ALIGNED16(btDbvtVolume) box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    if (!IsCrowd(collisionFilterGroup, collisionFilterMask)) {
        auto* proxy = static_cast<btDbvtProxy*>(btDbvtBroadphase::createProxy(
            aabbMin, aabbMax, shapeType, userPtr, collisionFilterGroup, collisionFilterMask, dispatcher));
        if (!m_deferedcollide) PairNew(*proxy, box, nullptr);
        return proxy;
    }
    const int index = CrowdFor(collisionFilterGroup);
    Crowd& crowd = *_crowds[static_cast<std::size_t>(index)];
    // On a cache line of its own: a move reads its filter, box and leaf, all in the first line.
    auto* proxy = new (btAlignedAlloc(sizeof(btDbvtProxy), CACHE_LINE))
        btDbvtProxy(aabbMin, aabbMax, userPtr, collisionFilterGroup, collisionFilterMask);
    proxy->stage = FIRST_CROWD_STAGE + index;
    // Drawn from the base's counter, so that ids stay unique across shared and crowd proxies.
    proxy->m_uniqueId = ++m_gid;
    // The leaf must exist before PairMaker runs, which reads it as one half of each pair.
    proxy->leaf = crowd.Tree.insert(box, proxy);
    if (!m_deferedcollide) {
        PairMaker maker(*this, *proxy);
        m_sets[0].collideTV(m_sets[0].m_root, box, maker);
        m_sets[1].collideTV(m_sets[1].m_root, box, maker);
        PairNew(*proxy, box, &crowd);
    }
    return proxy;
}

void CrowdBroadphase::destroyProxy(btBroadphaseProxy* absproxy, btDispatcher* dispatcher) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    Crowd* crowd = CrowdOf(*proxy);
    if (crowd == nullptr) {
        btDbvtBroadphase::destroyProxy(absproxy, dispatcher);
        return;
    }
    crowd->Tree.remove(proxy->leaf);
    // The cache's pairs point at the proxy, so they go before its memory does.
    m_paircache->removeOverlappingPairsContainingProxy(proxy, dispatcher);
    btAlignedFree(proxy);
    m_needcleanup = true;
}

// A crowd whose group is missing from the proxy's mask is skipped whole, since the group filter
// would refuse its pairs one by one. A crowd member passes its crowd as `own`; a shared proxy
// passes null.
void CrowdBroadphase::PairNew(btDbvtProxy& proxy, const btDbvtVolume& box, const Crowd* own) {
    PairMaker maker(*this, proxy);
    for (const auto& crowd : _crowds)
        if (crowd.get() != own && (crowd->Group & proxy.m_collisionFilterMask) != 0)
            crowd->Tree.collideTV(crowd->Tree.m_root, box, maker);
}

// Walks with the leaf's volume, which may be larger than the box, so pairs can form a little
// before the boxes meet.
void CrowdBroadphase::PairMoved(btDbvtProxy& proxy, const Crowd* own) {
    PairMaker maker(*this, proxy);
    m_sets[1].collideTTpersistentStack(m_sets[1].m_root, proxy.leaf, maker);
    m_sets[0].collideTTpersistentStack(m_sets[0].m_root, proxy.leaf, maker);
    for (const auto& crowd : _crowds)
        if (crowd.get() != own && (crowd->Group & proxy.m_collisionFilterMask) != 0)
            crowd->Tree.collideTTpersistentStack(crowd->Tree.m_root, proxy.leaf, maker);
}

void CrowdBroadphase::setAabb(btBroadphaseProxy* absproxy, const btVector3& aabbMin, const btVector3& aabbMax,
                              btDispatcher* /*dispatcher*/) {
    auto* proxy = static_cast<btDbvtProxy*>(absproxy);
    ATTRIBUTE_ALIGNED16(btDbvtVolume) box = btDbvtVolume::FromMM(aabbMin, aabbMax);
    Crowd* crowd = CrowdOf(*proxy);
    bool moved = false;
    if (crowd == nullptr && proxy->stage == STAGECOUNT) {  // from the tree of the still to the moving
        m_sets[1].remove(proxy->leaf);
        proxy->leaf = m_sets[0].insert(box, proxy);
        moved = true;
    } else {
        // Refitted only once the box leaves its leaf, grown by the margin (and the motion, if predicted).
        btDbvt& tree = crowd ? crowd->Tree : m_sets[0];
        ++m_updates_call;
        // A box that still meets its old leaf is taken as a small move and may keep the leaf; one
        // that jumped clear gets a tight leaf without margin.
        if (Intersect(proxy->leaf->volume, box)) {
            const btVector3 delta = aabbMin - proxy->m_aabbMin;
            // Half the box size times the prediction, signed by the motion: a box 2 wide with a
            // prediction of 0.5 moving towards -x gets -0.5, so its leaf is stretched on that side
            // only.
            btVector3 velocity(((proxy->m_aabbMax - proxy->m_aabbMin) / 2) * m_prediction);
            if (delta[0] < 0) velocity[0] = -velocity[0];
            if (delta[1] < 0) velocity[1] = -velocity[1];
            if (delta[2] < 0) velocity[2] = -velocity[2];
            moved = tree.update(proxy->leaf, box, velocity, gDbvtMargin);
        } else {
            tree.update(proxy->leaf, box);
            moved = true;
        }
        if (moved) ++m_updates_done;
    }
    // Crowd members are in no stage list, and their stage lies past the end of m_stageRoots. A
    // shared proxy joins the current stage, so the base treats it as lately moved and keeps it in
    // the moving tree for now.
    if (crowd == nullptr) {
        ListRemove(proxy, m_stageRoots[proxy->stage]);
        proxy->stage = m_stageCurrent;
        ListAppend(proxy, m_stageRoots[m_stageCurrent]);
    }
    // Kept exact, as the leaf's volume may be grown; the next call takes its motion from these.
    proxy->m_aabbMin = aabbMin;
    proxy->m_aabbMax = aabbMax;
    if (!moved) return;
    m_needcleanup = true;
    if (!m_deferedcollide) PairMoved(*proxy, crowd);
}

void CrowdBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                              btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                              const btVector3& aabbMax) {
    btDbvtBroadphase::rayTest(rayFrom, rayTo, rayCallback, aabbMin, aabbMax);
    LeafVisitor<btBroadphaseRayCallback> tester(rayCallback);
    for (const auto& crowd : _crowds)
        crowd->Tree.rayTestInternal(crowd->Tree.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse,
                                    rayCallback.m_signs, rayCallback.m_lambda_max, aabbMin, aabbMax,
                                    _rayStack, tester);
}

void CrowdBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                               btBroadphaseAabbCallback& callback) {
    btDbvtBroadphase::aabbTest(aabbMin, aabbMax, callback);
    const ATTRIBUTE_ALIGNED16(btDbvtVolume) bounds = btDbvtVolume::FromMM(aabbMin, aabbMax);
    LeafVisitor<btBroadphaseAabbCallback> tester(callback);
    for (const auto& crowd : _crowds) crowd->Tree.collideTV(crowd->Tree.m_root, bounds, tester);
}

void CrowdBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
    btDbvtBroadphase::calculateOverlappingPairs(dispatcher);
    // The base tends only its own trees; one step per pass for each crowd's tree keeps it from
    // degrading as members move.
    for (const auto& crowd : _crowds) crowd->Tree.optimizeIncremental(1);
}

void CrowdBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
    btDbvtBroadphase::getBroadphaseAabb(aabbMin, aabbMax);
    const bool sharedEmpty = m_sets[0].empty() && m_sets[1].empty();
    // With both shared trees empty the base gives a box at the origin, which the first crowd must
    // replace, not extend: a lone crowd at 5 to 6 would else report 0 to 6.
    bool first = sharedEmpty;
    for (const auto& crowd : _crowds) {
        if (crowd->Tree.empty()) continue;
        const btDbvtVolume& volume = crowd->Tree.m_root->volume;
        if (first) {
            aabbMin = volume.Mins();
            aabbMax = volume.Maxs();
            first = false;
        } else {
            aabbMin.setMin(volume.Mins());
            aabbMax.setMax(volume.Maxs());
        }
    }
}

void CrowdBroadphase::resetPool(btDispatcher* dispatcher) {
    // The base counts only its own leaves and would restart the id counter, giving new proxies the
    // ids of living crowd members.
    if (CrowdProxyCount() > 0) return;
    for (auto& crowd : _crowds) crowd->Tree.clear();
    btDbvtBroadphase::resetPool(dispatcher);
}

}  // namespace engine
