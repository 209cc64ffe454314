/*
 * Checks when routines of a component start, resume and stop. A test starts routines on a Runner,
 * moves the world on by frames or by seconds, and reads the Runner's log, where each routine
 * writes as it passes a wait. LateUpdate writes too, which marks where in a frame an entry falls.
 * The freeing of coroutine frames is counted by a local object in some of the routines.
 */
#include "Engine/Core/GameObject.h"
#include "TestWorld.h"

#include <vector>

using namespace engine;
using enginetest::WorldTest;

namespace {

// As a local of a coroutine it lives in the coroutine's frame, so its destructor runs both when
// the body ends and when a suspended frame is destroyed. The counter it points to must outlive
// that frame.
struct FrameCounter {
    int* freed;
    ~FrameCounter() { ++*freed; }
};

class Runner : public Component {
public:
    std::vector<std::string> log;
    int framesFreed = 0;

    Routine Steps() {
        FrameCounter guard{&framesFreed};
        log.push_back("first");
        co_await NextFrame{};
        log.push_back("second");
        co_await NextFrame{};
        log.push_back("third");
    }
    Routine Seconds(float s) {
        FrameCounter guard{&framesFreed};
        co_await WaitForSeconds{s};
        log.push_back("waited");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        // Adds the frame number so that a test can tell in which frame the physics step came.
        log.push_back("fixed@" + std::to_string(GetWorld().Time().FrameCount()));
    }
    // The flag is read again through the pointer whenever the condition is checked, so the
    // caller's variable must live as long as the wait.
    Routine Until(const bool* flag) {
        co_await WaitUntil{[flag] { return *flag; }};
        log.push_back("until");
    }
    Routine Child() {
        log.push_back("child start");
        co_await NextFrame{};
        log.push_back("child end");
    }
    Routine Parent() {
        // The parent goes on only when the child has run to its end, here one frame after both
        // began.
        co_await Child();
        log.push_back("parent after child");
    }
    Routine StopsItself() {
        log.push_back("before stop");
        // Called while this very routine is running: the body continues to the next wait, where it
        // is left for good.
        StopAllCoroutines();
        co_await NextFrame{};
        log.push_back("after stop");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("end of frame");
    }
    void LateUpdate() override { log.push_back("late"); }
};

class RoutineTest : public WorldTest {
protected:
    // Uses the world of the base fixture, which is constructed before this member.
    Runner& runner = world.CreateObject("runner").AddComponent<Runner>();
};

TEST_F(RoutineTest, FirstStepRunsInsideStartAndOneFrameWaitResumesNextFrame) {
    runner.StartCoroutine(runner.Steps());
    // No frame has been stepped yet, so the entry was written inside StartCoroutine.
    EXPECT_EQ(runner.log, (std::vector<std::string>{"first"}));
    runner.log.clear();
    world.Step(1.f / 60.f);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"second", "late"}));
    Frames(1);
    EXPECT_EQ(runner.log.back(), "late");
    // The log now reads second, late, third, late, which puts "third" at index 2.
    EXPECT_EQ(runner.log[2], "third");
    EXPECT_EQ(runner.framesFreed, 1);
}

TEST_F(RoutineTest, SecondsFollowScaledTimeAndFreezeAtTimeScaleZero) {
    runner.StartCoroutine(runner.Seconds(0.5f));
    // Leaves 0.1 s of the wait. The 5 s at scale zero must not count towards it, and the last 0.15
    // s completes it.
    backend.StepSeconds(0.4f);
    EXPECT_TRUE(runner.log.empty() || runner.log.back() != "waited");
    world.Time().SetTimeScale(0.f);
    backend.StepSeconds(5.f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 0);
    world.Time().SetTimeScale(1.f);
    backend.StepSeconds(0.15f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 1);
}

TEST_F(RoutineTest, HalfTimeScaleDoublesTheWait) {
    world.Time().SetTimeScale(0.5f);
    runner.StartCoroutine(runner.Seconds(0.5f));
    // At half scale 0.9 s counts as 0.45 s, short of 0.5; another 0.15 s brings it to 0.525 s.
    backend.StepSeconds(0.9f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 0);
    backend.StepSeconds(0.15f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 1);
}

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterTheNextStepAndNotWhileFrozen) {
    world.Time().SetTimeScale(0.f);
    runner.StartCoroutine(runner.Fixed());
    Frames(10);
    EXPECT_TRUE(
        std::none_of(runner.log.begin(), runner.log.end(), [](auto& s) { return s.rfind("fixed", 0) == 0; }));
    world.Time().SetTimeScale(1.f);
    // 60 fps frames and 50 Hz steps: the first frame's 1/60 s holds no full step, the second does.
    Frames(2);
    // Ten frozen frames and two running ones, so the first full physics step falls in frame 12.
    EXPECT_NE(std::find(runner.log.begin(), runner.log.end(), "fixed@12"), runner.log.end());
}

TEST_F(RoutineTest, ConditionWaitAndNestedRoutine) {
    bool flag = false;
    runner.StartCoroutine(runner.Until(&flag));
    runner.StartCoroutine(runner.Parent());
    Frames(3);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "until"), 0);
    EXPECT_NE(std::find(runner.log.begin(), runner.log.end(), "parent after child"), runner.log.end());
    // Nothing is notified by this change; the next frame's check of the condition picks it up.
    flag = true;
    Frames(1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "until"), 1);
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdateOfTheSameFrame) {
    Frames(1);
    // Drops the "late" of the frame before, so that the log holds one frame only.
    runner.log.clear();
    runner.StartCoroutine(runner.EndOfFrame());
    Frames(1);
    EXPECT_EQ(runner.log, (std::vector<std::string>{"late", "end of frame"}));
}

TEST_F(RoutineTest, StoppingOneLeavesTheOthersAndFreesItsFrame) {
    RoutineHandle a = runner.StartCoroutine(runner.Seconds(1.f));
    RoutineHandle b = runner.StartCoroutine(runner.Steps());
    a.Stop();
    EXPECT_FALSE(a.IsRunning());
    // The frame is freed inside Stop, without waiting for the next world step.
    EXPECT_EQ(runner.framesFreed, 1);
    EXPECT_TRUE(b.IsRunning());
    // Well past the stopped routine's 1 s wait, and long enough for the other to finish.
    backend.StepSeconds(2.f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 0);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "third"), 1);
    b.Stop();  // already finished: harmless
    a.Stop();
    // A handle that never belonged to a routine must accept Stop as well.
    RoutineHandle empty;
    empty.Stop();
}

TEST_F(RoutineTest, StopAllAffectsOnlyTheComponentItWasCalledOn) {
    Runner& other = world.CreateObject("other").AddComponent<Runner>();
    runner.StartCoroutine(runner.Seconds(0.1f));
    other.StartCoroutine(other.Seconds(0.1f));
    runner.StopAllCoroutines();
    backend.StepSeconds(0.5f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 0);
    EXPECT_EQ(std::count(other.log.begin(), other.log.end(), "waited"), 1);
}

TEST_F(RoutineTest, RoutineStoppingItselfNeverRunsAgain) {
    runner.StartCoroutine(runner.StopsItself());
    Frames(3);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "before stop"), 1);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "after stop"), 0);
}

TEST_F(RoutineTest, DeactivationStopsAndInactiveObjectsRefuseNewRoutines) {
    RoutineHandle h = runner.StartCoroutine(runner.Seconds(0.1f));
    runner.gameObject().SetActive(false);
    // Deactivation ends the routine and frees its frame at once, and activating the object again
    // does not revive it.
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(runner.framesFreed, 1);
    // Starting on an inactive object still returns a handle, but one that is not running.
    EXPECT_FALSE(runner.StartCoroutine(runner.Steps()).IsRunning());
    runner.gameObject().SetActive(true);
    backend.StepSeconds(0.5f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 0);
}

TEST_F(RoutineTest, DisablingTheComponentKeepsItsRoutines) {
    runner.StartCoroutine(runner.Seconds(0.1f));
    // Unlike deactivating the object, this leaves the wait running to its end.
    runner.SetEnabled(false);
    backend.StepSeconds(0.5f);
    EXPECT_EQ(std::count(runner.log.begin(), runner.log.end(), "waited"), 1);
}

TEST_F(RoutineTest, DestroyingTheComponentStopsItsRoutines) {
    RoutineHandle h = runner.StartCoroutine(runner.Steps());
    world.Destroy(&runner);
    Frames(1);
    // Only the handle is used from here on, since the component it came from has been destroyed.
    EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ManyRoutinesStartedDuringResumptionRunTheirFirstStepAtOnce) {
    struct Spawner : Component {
        int started = 0;
        Routine Leaf() {
            ++started;
            co_await NextFrame{};
        }
        Routine Root() {
            co_await NextFrame{};
            // These starts happen while the world is resuming Root, so the set of routines grows
            // during the resumption itself. Each Leaf must still take its first step inside the
            // call, which brings the count to 100 within this frame.
            for (int i = 0; i < 100; ++i) StartCoroutine(Leaf());
        }
    };
    auto& s = world.CreateObject().AddComponent<Spawner>();
    s.StartCoroutine(s.Root());
    Frames(1);
    EXPECT_EQ(s.started, 100);
    Frames(2);
    // The leaves wait a single frame, so after two more none may be left registered.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

}  // namespace
