/*
 * Checks how raw pointer movement on the swipe area turns into swipes and double touches. The
 * fixture records both events while the tests press, move, release and let time pass. A press that
 * travels far enough is one swipe; a press without travel is a tap, which starts a wait for a
 * second one. The later tests cover that wait: its expiry, a frozen clock and a swipe that comes
 * in between.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"

#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr float SWIPE_DELTA = 50.f;
constexpr float SECOND_TOUCH = 0.3f;
const engine::Vec2 CENTRE{640.f, 360.f};

class SwipeControlUITest : public ::testing::Test {
protected:
    SwipeControlUITest() {
        _swipe.SetSceneRefs({.SwipeDelta = SWIPE_DELTA, .SecondTouchTimeOut = SECOND_TOUCH});
        _swipe.OnSwipeDetected.AddListener([this](SwipeType type) { _swipes.push_back(type); });
        _swipe.OnDoubleTouchDetected.AddListener([this] { ++_doubleTouches; });
    }

    // Down at the centre, moved by `offset` over a few frames, then up.
    void Swipe(engine::Vec2 offset) {
        _scene.Backend.Drag(CENTRE, CENTRE + offset, 6);
        _scene.Backend.StepFrame();
    }
    void Tap() {
        _scene.Backend.Click(CENTRE);
        _scene.Backend.StepFrame();
    }

    ScreenScene _scene;
    // Needs the scene above it, which is built first because of the member order.
    SwipeControlUI& _swipe = _scene.Element("TouchArea", _scene.Ui).AddComponent<SwipeControlUI>();
    std::vector<SwipeType> _swipes;
    int _doubleTouches = 0;
};

TEST_F(SwipeControlUITest, DirectionsWithTiesVertical) {
    struct Case {
        engine::Vec2 offset;
        SwipeType expected;
    };
    // Offsets of 60 by 60 are a tie between the axes, and the vertical one wins. A positive y
    // means up.
    const Case cases[] = {{{80.f, 10.f}, SwipeType::Right}, {{-80.f, 10.f}, SwipeType::Left},
                          {{10.f, 80.f}, SwipeType::Up},    {{10.f, -80.f}, SwipeType::Down},
                          {{60.f, 60.f}, SwipeType::Up},    {{60.f, -60.f}, SwipeType::Down}};
    for (const Case& c : cases) {
        _swipes.clear();
        Swipe(c.offset);
        ASSERT_EQ(_swipes.size(), 1u) << c.offset.x << "," << c.offset.y;
        EXPECT_EQ(_swipes[0], c.expected) << c.offset.x << "," << c.offset.y;
        // A full second exceeds the 0.3 second wait, so the cases stay independent of each other.
        _scene.Backend.StepSeconds(1.f);
    }
    EXPECT_EQ(_doubleTouches, 0);
}

TEST_F(SwipeControlUITest, ExactlyTheDeltaIsASwipeOnePixelLessIsNot) {
    _scene.Backend.PointerDown(CENTRE);
    _scene.Backend.StepFrame();
    // 49 pixels must not trigger, 50 must. Moving on to 250 while still pressed would be enough
    // for four more swipes, yet none follows.
    _scene.Backend.PointerMove(CENTRE + engine::Vec2(SWIPE_DELTA - 1.f, 0.f));
    _scene.Backend.StepFrames(5);
    EXPECT_TRUE(_swipes.empty());
    _scene.Backend.PointerMove(CENTRE + engine::Vec2(SWIPE_DELTA, 0.f));
    _scene.Backend.StepFrames(3);
    ASSERT_EQ(_swipes.size(), 1u);
    EXPECT_EQ(_swipes[0], SwipeType::Right);
    _scene.Backend.PointerMove(CENTRE + engine::Vec2(5.f * SWIPE_DELTA, 0.f));
    _scene.Backend.StepFrames(3);
    EXPECT_EQ(_swipes.size(), 1u) << "one swipe per press";
    _scene.Backend.PointerUp(CENTRE + engine::Vec2(5.f * SWIPE_DELTA, 0.f));
    _scene.Backend.StepFrame();
    // The release at the end of a swipe is not taken for a tap.
    EXPECT_EQ(_doubleTouches, 0);
}

TEST_F(SwipeControlUITest, LongPressWithoutTravelIsATap) {
    _scene.Backend.PointerDown(CENTRE);
    // The press lasts longer than the second-touch limit, but the wait begins at the release, so
    // the hold does not use it up.
    _scene.Backend.StepSeconds(1.f);
    _scene.Backend.PointerUp(CENTRE);
    _scene.Backend.StepFrame();
    EXPECT_TRUE(_swipes.empty());
    EXPECT_TRUE(_swipe.IsWaitingForSecondTouch());
    Tap();
    EXPECT_EQ(_doubleTouches, 1);
}

TEST_F(SwipeControlUITest, TwoQuickTapsMakeOneDoubleTouchAndAThirdOnlyArms) {
    Tap();
    EXPECT_EQ(_doubleTouches, 0);
    Tap();
    EXPECT_EQ(_doubleTouches, 1);
    EXPECT_FALSE(_swipe.IsWaitingForSecondTouch());
    // The double touch used up both taps, so the third is a first tap again.
    Tap();
    EXPECT_EQ(_doubleTouches, 1);
    EXPECT_TRUE(_swipe.IsWaitingForSecondTouch());
}

TEST_F(SwipeControlUITest, SecondTapAfterTheTimeOutArmsANewWait) {
    Tap();
    // 0.4 seconds against a limit of 0.3.
    _scene.Backend.StepSeconds(SECOND_TOUCH + 0.1f);
    EXPECT_FALSE(_swipe.IsWaitingForSecondTouch());
    Tap();
    EXPECT_EQ(_doubleTouches, 0);
    EXPECT_TRUE(_swipe.IsWaitingForSecondTouch());
}

// The wait runs on game time: with the time scale at 0, two real seconds do not count towards the
// 0.3.
TEST_F(SwipeControlUITest, WaitDoesNotExpireWhileFrozen) {
    Tap();
    _scene.World.Time().SetTimeScale(0.f);
    _scene.Backend.StepSeconds(2.f);
    Tap();
    EXPECT_EQ(_doubleTouches, 1);
}

TEST_F(SwipeControlUITest, SwipeReleasedDuringTheWaitKeepsItArmed) {
    Tap();
    Swipe({80.f, 0.f});
    ASSERT_EQ(_swipes.size(), 1u);
    EXPECT_EQ(_doubleTouches, 0);
    // Even 5 seconds do not end the wait. Once a swipe is released within it, it stays armed until
    // the next tap completes the double touch.
    _scene.Backend.StepSeconds(5.f);
    EXPECT_TRUE(_swipe.IsWaitingForSecondTouch());
    Tap();
    EXPECT_EQ(_doubleTouches, 1);
}

// Here the finger stays down for 0.5 seconds, past the limit. The release does not bring the wait
// back, so the next tap is a first one.
TEST_F(SwipeControlUITest, SwipeReleasedAfterTheWaitExpiredLeavesItCleared) {
    Tap();
    _scene.Backend.PointerDown(CENTRE);
    _scene.Backend.StepFrame();
    _scene.Backend.PointerMove(CENTRE + engine::Vec2(80.f, 0.f));
    _scene.Backend.StepSeconds(SECOND_TOUCH + 0.2f);
    _scene.Backend.PointerUp(CENTRE + engine::Vec2(80.f, 0.f));
    _scene.Backend.StepFrame();
    EXPECT_FALSE(_swipe.IsWaitingForSecondTouch());
    Tap();
    EXPECT_EQ(_doubleTouches, 0);
}

}  // namespace
