/*
 * Checks moving UI focus between buttons by direction and pressing them without a pointer. The
 * fixture puts four buttons on one canvas, and each button's listener appends its name to a shared
 * list, so a test steers the focus service with Move and Confirm and then reads which button is
 * focused or was clicked. The service comes from the fixture's own world, and gtest builds a new
 * fixture for each test.
 */
#include "Engine/UI/UiFocus.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "UiTestScene.h"

#include <string>
#include <vector>

namespace engine::testing {
namespace {

// Three buttons in a column (Top, Middle, Bottom) and one to the right of Middle (Side).
class UiFocusTest : public UiTestScene {
protected:
    UiFocusTest() : canvas(MakeCanvas()) {
        top = &AddButton("Top", {100.f, 700.f, 300.f, 100.f});
        middle = &AddButton("Middle", {100.f, 500.f, 300.f, 100.f});
        bottom = &AddButton("Bottom", {100.f, 300.f, 300.f, 100.f});
        side = &AddButton("Side", {800.f, 480.f, 300.f, 100.f});
    }
    Button& AddButton(const std::string& name, Rect placement) {
        GameObject& object = MakeElement(canvas, name, placement);
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        // The name is captured by copy because the listener outlives this call, while the
        // parameter is only a reference.
        button.OnClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    std::string FocusedName() {
        Button* focused = focus.Focused();
        // No focus becomes an empty string, so tests can compare names without a null check.
        return focused != nullptr ? focused->gameObject().Name() : "";
    }

    GameObject& canvas;
    UiFocus& focus = world.Service<UiFocus>();
    Button* top = nullptr;
    Button* middle = nullptr;
    Button* bottom = nullptr;
    Button* side = nullptr;
    std::vector<std::string> clicks;
};

// With nothing focused, a move only picks the starting button, so the first downward move lands on
// Top and not on Middle. The second move down from Bottom finds nothing ahead and leaves the focus
// there.
TEST_F(UiFocusTest, FirstMoveTakesTheTopLeftButtonThenDirectionsWalkToTheNearestAhead) {
    EXPECT_FALSE(focus.RingVisible());
    EXPECT_TRUE(focus.Move({0.f, -1.f}));
    EXPECT_EQ(FocusedName(), "Top");
    struct Step {
        Vec2 direction;
        const char* expected;
    };
    const Step steps[] = {{{0.f, -1.f}, "Middle"}, {{1.f, 0.f}, "Side"},    {{-1.f, 0.f}, "Middle"},
                          {{0.f, -1.f}, "Bottom"}, {{0.f, -1.f}, "Bottom"}, {{0.f, 1.f}, "Middle"}};
    for (const Step& step : steps) {
        focus.Move(step.direction);
        EXPECT_EQ(FocusedName(), step.expected) << step.direction.x << "," << step.direction.y;
    }
    ASSERT_TRUE(focus.FocusRect().has_value());
    // Centre of Middle: 100 + 300 / 2 = 250 and 500 + 100 / 2 = 550.
    EXPECT_EQ(focus.FocusRect()->Center(), (Vec2{250.f, 550.f}));
}

TEST_F(UiFocusTest, ConfirmClicksTheFocusedButtonOnlyWhileItCanBePressed) {
    EXPECT_FALSE(focus.Confirm());
    // A zero direction is enough to give the focus to the starting button.
    focus.Move({0.f, 0.f});
    EXPECT_TRUE(focus.Confirm());
    EXPECT_EQ(clicks, std::vector<std::string>{"Top"});
    // Once the button cannot be pressed, Confirm fails and the focus is dropped as well; the click
    // count stays at one.
    top->Interactable = false;
    EXPECT_FALSE(focus.Confirm());
    EXPECT_EQ(focus.Focused(), nullptr);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(UiFocusTest, ButtonsUnderAModalVeilOrHiddenAreSkipped) {
    bottom->gameObject().SetActive(false);
    // Sort order 5 puts this canvas above the buttons' canvas at 0, and its veil spans the whole
    // screen, so Top, Middle and Side are blocked. Ok is created after the veil and stays
    // reachable.
    GameObject& modal = MakeCanvas({1920.f, 1080.f}, 5);
    GameObject& veil = MakeElement(modal, "Veil", {0.f, 0.f, 1920.f, 1080.f});
    veil.AddComponent<Image>();
    GameObject& ok = MakeElement(modal, "Ok", {800.f, 100.f, 300.f, 100.f});
    ok.AddComponent<Image>();
    ok.AddComponent<Button>();

    std::vector<std::string> reachable;
    for (const UiFocus::Target& target : focus.ReachableButtons())
        reachable.push_back(target.Control->gameObject().Name());
    EXPECT_EQ(reachable, std::vector<std::string>{"Ok"});
    focus.Move({0.f, 1.f});
    EXPECT_EQ(FocusedName(), "Ok");
    // The veil lifts: the focus stays where it is and can walk again.
    modal.SetActive(false);
    // Ok sits on the canvas just hidden, so it no longer counts as focused and the next move
    // starts again at Top.
    EXPECT_EQ(FocusedName(), "");
    focus.Move({0.f, 1.f});
    EXPECT_EQ(FocusedName(), "Top");
}

TEST_F(UiFocusTest, APointerPressHidesTheRing) {
    focus.Move({0.f, 0.f});
    ASSERT_TRUE(focus.RingVisible());
    // The point lies outside all four buttons, so the ring goes away on a press that hits no
    // button.
    backend.Click({1500.f, 100.f});
    EXPECT_FALSE(focus.RingVisible());
}

}  // namespace
}  // namespace engine::testing
