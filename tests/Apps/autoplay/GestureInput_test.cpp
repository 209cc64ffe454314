/*
 * Sends simulated touches through GestureInput and looks up buttons with UiProbe, both working on
 * a small ScreenScene instead of the full game. Gestures go into the scene's backend, reach
 * SwipeControlUI or a button, and come back as listener calls that the fixtures record. The probe
 * tests also tie the two together: a point found by UiProbe is tapped through GestureInput.
 */
#include "Apps/autoplay/GestureInput.h"
#include "Apps/autoplay/UiProbe.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The automatic player's fingers on the game's own gesture area and buttons.
class GestureInputTest : public ::testing::Test {
protected:
    // The listeners capture this and write to _swipes and _doubleTouches, which are already
    // initialized when the constructor body runs.
    GestureInputTest() {
        _swipe.SetSceneRefs({.SwipeDelta = 80.f, .SecondTouchTimeOut = 0.3f});
        _swipe.OnSwipeDetected.AddListener([this](SwipeType type) { _swipes.push_back(type); });
        _swipe.OnDoubleTouchDetected.AddListener([this] { ++_doubleTouches; });
    }

    engine::Rect Area() const { return _area.GetComponent<engine::RectTransform>()->ScreenRect(); }

    // Declared first because the members below are built from it, and so also destroyed last.
    ScreenScene _scene;
    engine::GameObject& _area = _scene.Element("TouchArea", _scene.Ui);
    SwipeControlUI& _swipe = _area.AddComponent<SwipeControlUI>();
    GestureInput _input{_scene.Backend};
    UiProbe _ui{_scene.World};
    std::vector<SwipeType> _swipes;
    int _doubleTouches = 0;
};

TEST_F(GestureInputTest, SwipesArriveAsTheirDirection) {
    for (const SwipeType direction : {SwipeType::Right, SwipeType::Left, SwipeType::Up, SwipeType::Down}) {
        // Cleared for each direction, so the size check counts only the swipe just made.
        _swipes.clear();
        _input.Swipe(Area(), direction);
        ASSERT_EQ(_swipes.size(), 1u);
        EXPECT_EQ(_swipes[0], direction);
        // Half a second is longer than the 0.3 s second-touch time-out, so touches of neighbouring
        // swipes can't pair up as a double touch.
        _scene.Backend.StepSeconds(0.5f);
    }
    EXPECT_EQ(_doubleTouches, 0);
}

TEST_F(GestureInputTest, DoubleTapIsOneDoubleTouchWithinTheGameTimeOut) {
    _input.DoubleTap(Area().Center());
    EXPECT_EQ(_doubleTouches, 1);
    EXPECT_TRUE(_swipes.empty());
}

TEST_F(GestureInputTest, FrameHookSeesEveryFrameOfAGesture) {
    int frames = 0;
    _input.SetFrameHook([&frames] { ++frames; });
    // Compared with the world's own frame counter, so the test does not depend on how many frames
    // a gesture takes.
    const long long before = _scene.World.Time().FrameCount();
    _input.Swipe(Area(), SwipeType::Up);
    _input.DoubleTap(Area().Center());
    EXPECT_EQ(frames, _scene.World.Time().FrameCount() - before);
}

class UiProbeTest : public ::testing::Test {
protected:
    ScreenScene _scene;
    UiProbe _ui{_scene.World};
    engine::GameObject& _panel = _scene.Element("Panel", _scene.Ui);
    int _starts = 0;
    int _shops = 0;
};

TEST_F(UiProbeTest, FindsButtonsByNameOrLabelAndPressesThemThroughTheUi) {
    _scene.ButtonAt("StartButton", _panel, {300.f, 300.f}, [this] { ++_starts; });
    // The object's name does not contain "shop", so only its caption can match; the caption is in
    // capitals, which shows that case is ignored.
    engine::Button& shop = _scene.ButtonAt("Button2", _panel, {600.f, 300.f}, [this] { ++_shops; });
    _scene.Label("Caption", shop.gameObject()).SetText("SHOP");

    engine::Button* start = _ui.FindButton(_panel, {"start", "play"});
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(&start->gameObject(), _scene.World.Find("StartButton"));
    EXPECT_EQ(_ui.FindButton(_panel, {"shop"}), &shop);
    EXPECT_EQ(_ui.FindButton(_panel, {"leaderboard"}), nullptr);

    GestureInput input(_scene.Backend);
    // PressPoint gives an optional, empty for a button that can't be pressed; this one is visible,
    // enabled and uncovered.
    input.Tap(*_ui.PressPoint(*start));
    EXPECT_EQ(_starts, 1);
    EXPECT_EQ(_shops, 0);
}

TEST_F(UiProbeTest, HiddenCoveredOrDisabledButtonsAreNotPressable) {
    engine::Button& hidden = _scene.ButtonAt("Hidden", _panel, {200.f, 200.f}, [] {});
    hidden.gameObject().SetActive(false);
    engine::Button& covered = _scene.ButtonAt("Covered", _panel, {500.f, 200.f}, [] {});
    // Placed at the same point after Covered, so it lies on top and takes the press.
    _scene.ButtonAt("Cover", _panel, {500.f, 200.f}, [] {});
    engine::Button& disabled = _scene.ButtonAt("Disabled", _panel, {800.f, 200.f}, [] {});
    disabled.Interactable = false;
    _scene.Backend.StepFrame();

    EXPECT_FALSE(_ui.PressPoint(hidden));
    EXPECT_FALSE(_ui.PressPoint(covered));
    // All three names exist in the panel, so a null result shows that the search passes over
    // buttons that can't be pressed.
    EXPECT_EQ(_ui.FindButton(_panel, {"covered", "disabled", "hidden"}), nullptr);
    // "cover" also occurs in "Covered", but the search above did not return that button, which
    // leaves the one on top.
    EXPECT_NE(_ui.FindButton(_panel, {"cover"}), nullptr);
}

}  // namespace
