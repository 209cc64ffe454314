/*
 * Steps a world frame by frame and checks when component callbacks fire. A recording component
 * writes entries such as "r.Update" into a journal owned by the fixture; a namespace-level pointer
 * leads to it, since components have no link to the fixture. Tests then compare the whole journal
 * or count one entry, often clearing it first so that a single frame stands alone. Further tests
 * cover templates, active flags, transforms through parents, component lookups and time scaling.
 */
#include "Engine/Core/GameObject.h"
#include "TestWorld.h"

#include <string>
#include <vector>

using namespace engine;
using enginetest::WorldTest;

namespace {

std::vector<std::string>* gCalls = nullptr;  // test-local journal of callbacks

// A null journal drops the call, so callbacks that run while no fixture is alive are harmless.
void Note(const std::string& call) {
    if (gCalls) gCalls->push_back(call);
}

class Recorder : public Component {
public:
    std::string id = "r";
    int configuredValue = 0;
    // -1 differs from both the default 0 and the 7 set by the template test, so an Awake that
    // never ran shows up.
    int valueSeenInAwake = -1;
    void Awake() override {
        // Copies the value as it stands at this moment; later changes to configuredValue do not
        // alter what Awake saw.
        valueSeenInAwake = configuredValue;
        Note(id + ".Awake");
    }
    void OnEnable() override { Note(id + ".OnEnable"); }
    void Start() override { Note(id + ".Start"); }
    void Update() override { Note(id + ".Update"); }
    void FixedUpdate() override { Note(id + ".FixedUpdate"); }
    void LateUpdate() override { Note(id + ".LateUpdate"); }
    void OnGUI() override { Note(id + ".OnGUI"); }
    void OnDisable() override { Note(id + ".OnDisable"); }
    void OnDestroy() override { Note(id + ".OnDestroy"); }
};

class LifecycleTest : public WorldTest {
protected:
    LifecycleTest() { gCalls = &calls; }
    // Runs before the journal and then the base fixture with its world are destroyed, so callbacks
    // fired during the world's teardown cannot write into a dead vector.
    ~LifecycleTest() override { gCalls = nullptr; }
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    std::vector<std::string> calls;
};

TEST_F(LifecycleTest, CreationRunsAtOnceAndStartPrecedesTheFirstUpdate) {
    auto& r = world.CreateObject().AddComponent<Recorder>();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    // 0.03 s holds one full physics step of 0.02 s, which is why exactly one FixedUpdate can
    // follow Start before Update.
    world.Step(0.03f);
    // Stops the test here if entries are missing, because the next lines index the journal
    // directly.
    ASSERT_GE(calls.size(), 4u);
    EXPECT_EQ(calls[2], "r.Start");
    EXPECT_EQ(calls[3], "r.FixedUpdate");
    EXPECT_EQ(Count("r.Update"), 1);
    EXPECT_EQ(calls.back(), "r.OnGUI");
    (void)r;
}

TEST_F(LifecycleTest, ComponentCreatedDuringUpdateStartsNextFrame) {
    struct Maker : Component {
        void Update() override {
            if (made) return;
            made = true;
            auto& r = gameObject().AddComponent<Recorder>();
            // The name is set after AddComponent returns, so callbacks that ran inside it are
            // journalled as "r"; only Start and later ones can carry "late".
            r.id = "late";
        }
        bool made = false;
    };
    world.CreateObject().AddComponent<Maker>();
    Frames(1);
    EXPECT_EQ(Count("late.Start"), 0);
    EXPECT_EQ(Count("late.Update"), 0);
    Frames(1);
    EXPECT_EQ(Count("late.Start"), 1);
    EXPECT_EQ(Count("late.Update"), 1);
}

TEST_F(LifecycleTest, TemplateValuesAreSetBeforeAwake) {
    const Template t("configured", [](World& w) -> GameObject& {
        GameObject& root = w.CreateObject("root");
        auto& r = root.AddComponent<Recorder>();
        // Set after AddComponent has returned, yet Awake must see 7. Instantiating therefore has
        // to hold Awake back until the builder is done, unlike direct creation, where it runs
        // inside AddComponent.
        r.configuredValue = 7;
        return root;
    });
    GameObject* made = world.Instantiate(t, Vec3(1, 2, 3), math::Identity());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetComponent<Recorder>()->valueSeenInAwake, 7);
    EXPECT_EQ(made->transform().Position(), Vec3(1, 2, 3));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivation) {
    GameObject& o = world.CreateObject();
    // Deactivated before the component is added; the other way round, Awake and OnEnable would
    // already have run.
    o.SetActive(false);
    o.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(calls.empty());
    o.SetActive(true);
    // Both callbacks run inside SetActive, with no frame stepped in between, while Start waits for
    // the next frame.
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Frames(1);
    EXPECT_EQ(Count("r.Start"), 1);
    o.SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
    Frames(1);
    // The one Update comes from the frame before deactivation; the frame after it adds none.
    EXPECT_EQ(Count("r.Update"), 1);
}

TEST_F(LifecycleTest, ChildrenFollowTheParentsActiveFlag) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    child.AddComponent<Recorder>().id = "child";
    parent.SetActive(false);
    // The child's own flag stays true. Only its effective state follows the parent, so
    // reactivating the parent is enough to bring it back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_EQ(calls.back(), "child.OnDisable");
    parent.SetActive(true);
    EXPECT_TRUE(child.ActiveInHierarchy());
}

TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject& parent = world.CreateObject("parent");
    parent.transform().SetPosition(Vec3(10, 0, 0));
    parent.transform().SetRotation(math::Euler(0, 90, 0));
    GameObject& child = world.CreateObject("child", &parent);
    // The parent's 90 degree turn about y takes local (0,0,1) to (1,0,0); adding the parent's
    // (10,0,0) gives (11,0,0).
    child.transform().SetLocalPosition(Vec3(0, 0, 1));
    const Vec3 p = child.transform().Position();
    EXPECT_NEAR(p.x, 11.f, 1e-5f);
    EXPECT_NEAR(p.z, 0.f, 1e-5f);
    EXPECT_NEAR(child.transform().Forward().x, 1.f, 1e-5f);
    // Detaching keeps the world position: were the local (0,0,1) kept instead, x would drop from
    // 11 to 0.
    child.SetParent(nullptr);
    EXPECT_NEAR(child.transform().Position().x, 11.f, 1e-5f);
}

TEST_F(LifecycleTest, ComponentLookupsInChildrenAndParents) {
    GameObject& root = world.CreateObject("root");
    GameObject& a = world.CreateObject("a", &root);
    GameObject& b = world.CreateObject("b", &root);
    auto& ra = a.AddComponent<Recorder>();
    auto& rb = b.AddComponent<Recorder>();
    a.SetActive(false);
    // The default search skips inactive objects, so it passes over a, though it was created first,
    // and finds rb. Passing true includes a again.
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(), &rb);
    EXPECT_EQ(root.GetComponentInChildren<Recorder>(true), &ra);
    EXPECT_EQ(root.GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{&ra, &rb}));
    // The upward search starts at the object itself: b has its own Recorder, while root has none.
    EXPECT_EQ(b.GetComponentInParent<Recorder>(), &rb);
    EXPECT_EQ(root.FindChild("b"), &b);
}

TEST_F(LifecycleTest, FrameOrderPhysicsThenUpdateThenRoutinesThenLateThenGui) {
    struct Phases : Component {
        Routine Wait() {
            while (true) {
                co_await NextFrame{};
                Note("routine");
            }
        }
        void Start() override { StartCoroutine(Wait()); }
        void FixedUpdate() override { Note("fixed"); }
        void Update() override { Note("update"); }
        void LateUpdate() override { Note("late"); }
        void OnGUI() override { Note("gui"); }
    };
    world.CreateObject().AddComponent<Phases>();
    // The first frame runs Start, which takes the routine to its first wait. It is cleared away so
    // that the second shows a settled frame, and 0.02 s gives that frame exactly one physics step.
    world.Step(0.02f);
    calls.clear();
    world.Step(0.02f);
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed", "update", "routine", "late", "gui"}));
}

TEST_F(LifecycleTest, CallbacksLeftEmptyDoNotSilenceTheOthers) {
    struct UpdateOnly : Component {
        std::string id;
        void Update() override { Note(id + ".Update"); }
    };
    struct LateOnly : Component {
        void LateUpdate() override { Note("b.LateUpdate"); }
    };
    struct Silent : Component {};
    // Interleaved: dropping the silent ones from a phase must keep the others and their order.
    world.CreateObject().AddComponent<UpdateOnly>().id = "a";
    world.CreateObject().AddComponent<Silent>();
    world.CreateObject().AddComponent<LateOnly>();
    world.CreateObject().AddComponent<Silent>();
    auto& c = world.CreateObject().AddComponent<UpdateOnly>();
    c.id = "c";
    // Phases run across all objects in turn: both updates come before b's LateUpdate, although b
    // was created before c.
    const std::vector<std::string> everyone{"a.Update", "c.Update", "b.LateUpdate"};
    for (int frame = 0; frame < 3; ++frame) {
        calls.clear();
        Frames(1);
        EXPECT_EQ(calls, everyone) << "frame " << frame;
    }
    c.SetEnabled(false);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.Update", "b.LateUpdate"}));
    // Enabling c again must put it back into the update phase in its old place behind a.
    c.SetEnabled(true);
    calls.clear();
    Frames(1);
    EXPECT_EQ(calls, everyone);
}

TEST_F(LifecycleTest, TimeScaleZeroStopsPhysicsButNotUpdates) {
    world.CreateObject().AddComponent<Recorder>();
    // A scale of zero makes the scaled frame time zero, so no physics time builds up, while Update
    // still runs once a frame.
    world.Time().SetTimeScale(0.f);
    Frames(5);
    EXPECT_EQ(Count("r.FixedUpdate"), 0);
    EXPECT_EQ(Count("r.Update"), 5);
    EXPECT_EQ(world.Time().DeltaTime(), 0.f);
    EXPECT_GT(world.Time().UnscaledDeltaTime(), 0.f);
}

TEST_F(LifecycleTest, FrameTimeIsCappedAndPhysicsStepsCatchUp) {
    world.CreateObject().AddComponent<Recorder>();
    // A full second would need 50 physics steps of 0.02 s. The capped frame yields 16, which cover
    // 0.32 s, and the rest is not simulated.
    world.Step(1.f);
    EXPECT_FLOAT_EQ(world.Time().DeltaTime(), TimeState::DEFAULT_MAXIMUM_DELTA);
    EXPECT_EQ(Count("r.FixedUpdate"), 16);
}

}  // namespace
