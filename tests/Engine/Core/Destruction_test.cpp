/*
 * Pins down when destroyed objects and components disappear and what the rest of the program can
 * still see of them. A test asks the world to destroy something, runs frames through the fixture,
 * then looks at references, searches, counts and callbacks. The request alone leaves references
 * filled; they turn empty during the frame's sweep, before the destruction callbacks of that batch
 * run. Other tests cover parents and children, scene changes and lookup by tag.
 */
#include "Engine/Core/GameObject.h"
#include "TestWorld.h"

using namespace engine;
using enginetest::WorldTest;

namespace {

// Reports its own destruction through pointers into the test's locals, because the component
// itself cannot be asked afterwards. Both pointers are optional, and what they point to must
// outlive the frame that destroys the component.
class Probe : public Component {
public:
    Ref<GameObject> watched;
    bool* watchedEmptyInOnDestroy = nullptr;
    int* destroyedCount = nullptr;
    void OnDestroy() override {
        if (watchedEmptyInOnDestroy) *watchedEmptyInOnDestroy = !watched;
        if (destroyedCount) ++*destroyedCount;
    }
};

using DestructionTest = WorldTest;

TEST_F(DestructionTest, DestructionIsDeferredToTheEndOfTheFrame) {
    GameObject& o = world.CreateObject("doomed");
    Ref<GameObject> ref = &o;
    struct Killer : Component {
        Ref<GameObject> target;
        bool sawAliveAfterDestroy = false;
        void Update() override {
            if (!target) return;
            world().Destroy(target.Get());
            // Read straight after the request, inside the same update: immediate destruction would
            // make this false.
            sawAliveAfterDestroy = static_cast<bool>(target);
        }
        World& world() { return GetWorld(); }
    };
    auto& killer = world.CreateObject().AddComponent<Killer>();
    killer.target = &o;
    Frames(1);
    EXPECT_TRUE(killer.sawAliveAfterDestroy);
    EXPECT_FALSE(ref);
    EXPECT_EQ(world.Find("doomed"), nullptr);
}

TEST_F(DestructionTest, ReferencesReadEmptyInsideCallbacksOfTheSameBatch) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    bool watchedEmpty = false;
    auto& probe = a.AddComponent<Probe>();
    probe.watched = &b;
    // The flag starts out false, so the test also fails if the callback never runs.
    probe.watchedEmptyInOnDestroy = &watchedEmpty;
    // The watched object is queued after the watcher, yet it must already read as empty in the
    // watcher's callback. References of the whole batch therefore have to be cleared before the
    // first callback.
    world.Destroy(&a);
    world.Destroy(&b);
    Frames(1);
    EXPECT_TRUE(watchedEmpty);
}

TEST_F(DestructionTest, DestroyingAParentDestroysItsChildren) {
    int destroyed = 0;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    GameObject& grandchild = world.CreateObject("grandchild", &child);
    // The three probes share one counter, so 3 means that each level of the family got its
    // callback once.
    for (GameObject* o : {&parent, &child, &grandchild}) o->AddComponent<Probe>().destroyedCount = &destroyed;
    Ref<GameObject> childRef = &child;
    Ref<Probe> grandchildProbe = grandchild.GetComponent<Probe>();
    world.Destroy(&parent);
    EXPECT_TRUE(childRef);
    Frames(1);
    EXPECT_EQ(destroyed, 3);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(grandchildProbe);
    EXPECT_EQ(world.ObjectCount(), 0u);
}

// What keeps raw pointers to descendants relies on: the revision moves whenever one of them may be gone.
TEST_F(DestructionTest, TheSubtreeRevisionMovesWhenADescendantIsDestroyedOrLeaves) {
    GameObject& root = world.CreateObject("root");
    GameObject& arm = world.CreateObject("arm", &root);
    GameObject& hand = world.CreateObject("hand", &arm);
    GameObject& finger = world.CreateObject("finger", &hand);
    GameObject& elsewhere = world.CreateObject("elsewhere");
    // Runs a change and tells whether the root's revision differs afterwards. The steps below
    // build on one another: each starts from the tree the previous one left, so their order
    // matters.
    const auto moves = [&](const auto& change) {
        const std::uint32_t before = root.SubtreeRevision();
        change();
        return root.SubtreeRevision() != before;
    };
    EXPECT_FALSE(moves([&] {
        hand.transform().SetLocalPosition(Vec3(1.f));
        world.CreateObject("new", &hand);
        // Puts the object under the arm, two levels below the root, so that a later step can take
        // it out again.
        elsewhere.SetParent(&arm);
        Frames(1);
    })) << "moves and new descendants keep every kept pointer good";
    // The request and the frame are measured apart, to show that the revision moves with the sweep
    // and not with the call.
    EXPECT_FALSE(moves([&] { world.Destroy(&finger); })) << "not before the sweep";
    EXPECT_TRUE(moves([&] { Frames(1); })) << "a grandchild destroyed";
    EXPECT_TRUE(moves([&] { elsewhere.SetParent(nullptr); })) << "a child moved away";
    // Both are queued separately although the hand is below the arm; the root must still notice
    // when the whole branch goes at once.
    EXPECT_TRUE(moves([&] {
        world.Destroy(&hand);
        world.Destroy(&arm);
        Frames(1);
    })) << "a child and its child destroyed in one batch";
    // It was detached two steps earlier, so its end no longer concerns the root.
    EXPECT_FALSE(moves([&] {
        world.Destroy(&elsewhere);
        Frames(1);
    })) << "an object that left it";
}

TEST_F(DestructionTest, DestroyingAComponentLeavesItsObject) {
    GameObject& o = world.CreateObject();
    Ref<Probe> probe = &o.AddComponent<Probe>();
    world.Destroy(probe.Get());
    Frames(1);
    EXPECT_FALSE(probe);
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
    EXPECT_EQ(world.ObjectCount(), 1u);
}

// The world sweeps its lists of the dead only once enough have gathered; until then they must stay out of
// sight: no frame callback, no search, no change handed to the physics.
TEST_F(DestructionTest, TheDeadWaitingForTheirSweepAreNeitherCalledNorFoundNorHandedOut) {
    // Adds one to a shared total per update, so the total after one frame is the number of live
    // counters.
    struct Counter : Component {
        int* updates = nullptr;
        void Update() override { ++*updates; }
    };
    int updates = 0;
    std::vector<GameObject*> doomed;
    for (int i = 0; i < 40; ++i) {
        GameObject& o = world.CreateObject("doomed");
        o.AddComponent<Counter>().updates = &updates;
        o.AddTransformWatcher();
        doomed.push_back(&o);
    }
    GameObject& kept = world.CreateObject("kept");
    Frames(1);
    ASSERT_EQ(updates, 40);
    for (std::size_t count : {std::size_t{3}, doomed.size()}) {  // fewer than a sweep takes, then enough
        for (std::size_t i = 0; i < count; ++i) {
            doomed[i]->transform().SetPosition(Vec3(1.f));  // listed as changed, then dead
            world.Destroy(doomed[i]);
        }
        Frames(1);
        // The doomed objects may still be updated in the frame that ends with their destruction,
        // so the count restarts here and covers just the frame after it.
        updates = 0;
        Frames(1);
        EXPECT_EQ(updates, static_cast<int>(doomed.size() - count));
        // The extra one is the kept object: 38 objects remain after the first round (37 doomed and
        // the kept one), and 1 after the second.
        EXPECT_EQ(world.ObjectCount(), doomed.size() - count + 1);
        EXPECT_EQ(world.FindObjectsOfType<Counter>().size(), doomed.size() - count);
        std::vector<GameObject*> changed;
        world.TakeChangedObjects(changed);
        // The objects were moved before they were destroyed, so they had reason to be on this
        // list; the dead must be left out when it is handed over.
        for (const GameObject* o : changed) EXPECT_FALSE(o->IsDestroyed());
    }
    EXPECT_EQ(world.Find("kept"), &kept);
}

TEST_F(DestructionTest, DestroyTwiceAndDestroyNullAreHarmless) {
    GameObject& o = world.CreateObject();
    int destroyed = 0;
    o.AddComponent<Probe>().destroyedCount = &destroyed;
    world.Destroy(&o);
    world.Destroy(&o);
    // The cast gives the null a type, as Destroy is used with both objects and components.
    world.Destroy(static_cast<GameObject*>(nullptr));
    // A second frame would expose a callback that the repeated request had merely put off.
    Frames(2);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(DestructionTest, OnDestroyMayDestroyMoreInTheSameFrame) {
    // Requests another destruction from within its own callback, while the world is still working
    // through the batch. The test runs a single frame, so the new request must be handled in that
    // same frame and not wait for the next.
    struct Chain : Component {
        Ref<GameObject> next;
        void OnDestroy() override {
            if (next) GetWorld().Destroy(next.Get());
        }
    };
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    a.AddComponent<Chain>().next = &b;
    Ref<GameObject> bRef = &b;
    world.Destroy(&a);
    Frames(1);
    EXPECT_FALSE(bRef);
}

TEST_F(DestructionTest, RefToAnInterfaceReadsEmptyAfterDestruction) {
    // The interface does not derive from Component, so nothing in its own type links it to the
    // world; a reference made from it must go empty all the same.
    struct Damageable {
        virtual ~Damageable() = default;
        virtual int Health() const = 0;
    };
    struct Target : Component, Damageable {
        int Health() const override { return 5; }
    };
    auto& t = world.CreateObject().AddComponent<Target>();
    Ref<Damageable> ref = static_cast<Damageable*>(&t);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->Health(), 5);
    world.Destroy(&t.gameObject());
    Frames(1);
    EXPECT_FALSE(ref);
}

TEST_F(DestructionTest, SceneLoadKeepsSurvivingObjects) {
    world.Scenes().Register("one", [](World& w) { w.CreateObject("from one"); });
    world.Scenes().Register("two", [](World& w) { w.CreateObject("from two"); });
    // Takes effect at once, so its object can be found below without running a frame, unlike
    // LoadScene, which waits for the frame to end.
    world.LoadSceneNow("one");
    GameObject& keeper = world.CreateObject("keeper");
    keeper.DontDestroyOnLoad();
    // The child is not marked itself; it has to survive because its parent does.
    GameObject& keeperChild = world.CreateObject("keeper child", &keeper);
    Ref<GameObject> oneRef = world.Find("from one");
    ASSERT_TRUE(oneRef);
    world.Scenes().LoadScene("two");
    EXPECT_TRUE(oneRef);  // not before the end of the frame
    Frames(1);
    EXPECT_FALSE(oneRef);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(keeperChild.Parent(), &keeper);
    EXPECT_NE(world.Find("from two"), nullptr);
    EXPECT_EQ(world.Scenes().ActiveScene(), "two");
}

TEST_F(DestructionTest, FindWithTagSeesOnlyActiveObjects) {
    GameObject& o = world.CreateObject("hero");
    o.SetTag("Player");
    EXPECT_EQ(world.FindWithTag("Player"), &o);
    // The object still exists and keeps its tag; being inactive is enough to hide it from this
    // search.
    o.SetActive(false);
    EXPECT_EQ(world.FindWithTag("Player"), nullptr);
}

}  // namespace
