/*
 * Checks which UI element receives a pointer press, release and click. Tests build canvases and
 * elements through the shared scene fixture, send input through the headless backend, and compare
 * the order of recorded names. Buttons report into one list and probes into another, so a test can
 * tell a finished click from raw pointer events. The element on top at the press takes the
 * gesture, and the later release and click are judged against that element.
 */
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "UiTestScene.h"

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using engine::testing::UiTestScene;

namespace {

// Records the pointer events it receives, by the name of its object.
class PointerProbe : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    // Keeps a reference to the caller's list, so the list has to outlive any event sent to the
    // probe.
    explicit PointerProbe(std::vector<std::string>& log) : _log(log) {}
    void OnPointerDown(const PointerEventData&) override { _log.push_back("down " + gameObject().Name()); }
    void OnPointerUp(const PointerEventData&) override { _log.push_back("up " + gameObject().Name()); }
    void OnPointerClick(const PointerEventData&) override { _log.push_back("click " + gameObject().Name()); }

private:
    std::vector<std::string>& _log;
};

class Throwing : public Component, public IPointerDownHandler {
public:
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

class PointerRouting : public UiTestScene {
protected:
    // Elements made later lie over earlier siblings, so the order of these calls in a test decides
    // who is on top.
    Button& MakeButton(GameObject& parent, const std::string& name, Rect placement) {
        GameObject& object = MakeElement(parent, name, placement);
        object.AddComponent<Image>();
        Button& button = object.AddComponent<Button>();
        // The name is copied into the listener because the parameter is gone by the time a click
        // arrives.
        button.OnClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }

    std::vector<std::string> clicks;
    std::vector<std::string> log;
};

TEST_F(PointerRouting, ClickGoesToTheTopMostElementOnly) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "below", {0, 0, 400, 400});
    MakeButton(canvas, "above", {100, 100, 100, 100});

    backend.Click({150, 150});
    // Inside "below" but left of "above", which starts at 100, so the lower button gets this one.
    backend.Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"above", "below"}));
}

TEST_F(PointerRouting, ChildrenLieOverTheirParentsAndLaterCanvasesOverEarlierOnes) {
    // Created first but with sort order 5 against 1, so this canvas lies on top despite its name.
    GameObject& back = MakeCanvas({1920, 1080}, 5);
    GameObject& front = MakeCanvas({1920, 1080}, 1);
    Button& parent = MakeButton(back, "parent", {0, 0, 400, 400});
    MakeButton(parent.gameObject(), "child", {0, 0, 100, 100});
    MakeButton(front, "front", {0, 0, 400, 400});

    // Child, parent and front button all cover this point. The next click at 300 misses the child,
    // leaving the parent to win over the front canvas.
    backend.Click({50, 50});
    backend.Click({300, 300});
    // The canvas with the higher sort order is on top whatever the creation order.
    EXPECT_EQ(clicks, (std::vector<std::string>{"child", "parent"}));
}

TEST_F(PointerRouting, HiddenElementsReceiveNothingAndDoNotBlock) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "below", {0, 0, 400, 400});
    Button& hidden = MakeButton(canvas, "hidden", {0, 0, 400, 400});
    // Created last and stretched over the canvas, so it would take the click if being inactive did
    // not rule it out.
    GameObject& hiddenWindow = world.CreateObject("window", &canvas);
    hiddenWindow.AddComponent<RectTransform>().StretchToParent();
    hiddenWindow.AddComponent<PointerProbe>(log);
    hidden.gameObject().SetActive(false);
    hiddenWindow.SetActive(false);

    backend.Click({10, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"below"}));
    EXPECT_TRUE(log.empty());
}

TEST_F(PointerRouting, NonInteractableButtonBlocksWithoutClicking) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "below", {0, 0, 400, 400});
    Button& off = MakeButton(canvas, "off", {0, 0, 100, 100});
    // The button still takes the press, so the one beneath gets nothing either. A disabled button
    // therefore does not let clicks fall through.
    off.Interactable = false;

    backend.Click({50, 50});
    EXPECT_TRUE(clicks.empty());
    off.Interactable = true;
    backend.Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"off"}));
}

TEST_F(PointerRouting, ClickNeedsDownAndUpOnTheSameElement) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "a", {0, 0, 100, 100});
    MakeButton(canvas, "b", {200, 0, 100, 100});

    backend.PointerDown({50, 50});
    backend.StepFrame();
    // The pointer goes down on "a" and up on "b", so neither has seen both halves of a click.
    backend.PointerMove({250, 50});
    backend.PointerUp({250, 50});
    backend.StepFrame();
    EXPECT_TRUE(clicks.empty());

    // Down, wander off and come back over several frames: still a click.
    backend.PointerDown({50, 50});
    backend.StepFrame();
    backend.PointerMove({600, 600});
    backend.StepFrame();
    // The release brings its own position, back inside "a" though not where the press began. Only
    // the element matters, not the exact point or the path between.
    backend.PointerUp({60, 60});
    backend.StepFrame();
    EXPECT_EQ(clicks, (std::vector<std::string>{"a"}));
}

TEST_F(PointerRouting, AnElementHiddenDuringThePressGetsNoUpOrClick) {
    GameObject& canvas = MakeCanvas();
    GameObject& card = MakeElement(canvas, "card", {0, 0, 100, 100});
    card.AddComponent<PointerProbe>(log);
    backend.PointerDown({50, 50});
    backend.StepFrame();
    // Hidden between press and release, so the release finds no one to tell. Showing the card
    // again must not deliver it late, which the extra frame at the end would reveal.
    card.SetActive(false);
    backend.PointerUp({50, 50});
    backend.StepFrame();
    card.SetActive(true);
    backend.StepFrame();
    EXPECT_EQ(log, (std::vector<std::string>{"down card"}));
}

TEST_F(PointerRouting, UpGoesToTheElementThatTookTheDown) {
    GameObject& canvas = MakeCanvas();
    GameObject& area = world.CreateObject("swipe_area", &canvas);
    area.AddComponent<RectTransform>().StretchToParent();
    area.AddComponent<PointerProbe>(log);
    MakeButton(canvas, "pause", {1800, 0, 120, 120});

    // Ends over the pause button, yet the release goes to the area that took the press. There is
    // no click for either, since the gesture ended on a different element.
    backend.Drag({500, 500}, {1850, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"down swipe_area", "up swipe_area"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PointerRouting, EventsOfAChildWithoutHandlersGoToTheNearestHandlingParent) {
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "button", {0, 0, 300, 100});
    // Icon and caption both cover the clicked point and lie above the button, but have no
    // handlers, so the event climbs to their parent.
    GameObject& icon = MakeElement(button.gameObject(), "icon", {0, 0, 50, 50});
    icon.AddComponent<Image>();
    GameObject& caption = MakeElement(button.gameObject(), "caption", {0, 0, 300, 100});
    caption.AddComponent<Text>().SetText("PLAY");

    backend.Click({25, 25});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(PointerRouting, ImagesThatAreNotRaycastTargetsLetPressesThrough) {
    GameObject& canvas = MakeCanvas();
    MakeButton(canvas, "button", {0, 0, 300, 100});
    // Covers the whole canvas and is made last, so it would swallow each press if it counted as a
    // target.
    GameObject& overlay = MakeElement(canvas, "dirt", {0, 0, 1920, 1080});
    overlay.AddComponent<Image>().RaycastTarget = false;

    UiSystem& ui = world.Service<UiSystem>();
    // Only the overlay lies here, so the pointer counts as not being over the UI and a press is
    // free for other uses.
    EXPECT_FALSE(ui.IsPointerOverUi({1000, 1000}));
    EXPECT_TRUE(ui.IsPointerOverUi({10, 10}));
    backend.Click({10, 10});
    EXPECT_EQ(clicks, (std::vector<std::string>{"button"}));
}

TEST_F(PointerRouting, ButtonTintFollowsPressAndInteractable) {
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton(canvas, "button", {0, 0, 100, 100});
    Image& image = *button.GetComponent<Image>();
    image.Color = {1.f, 0.f, 0.f, 1.f};

    backend.PointerDown({50, 50});
    backend.StepFrame();
    EXPECT_TRUE(button.IsPressed());
    // The tint multiplies the image's own colour: 1 · 0.78 in red, with zeros staying zero and
    // alpha untouched while pressed.
    EXPECT_EQ(image.DrawColor(), (Vec4{0.78f, 0.f, 0.f, 1.f}));
    backend.PointerUp({50, 50});
    backend.StepFrame();
    EXPECT_EQ(image.DrawColor(), (Vec4{1.f, 0.f, 0.f, 1.f}));
    button.Interactable = false;
    backend.StepFrame();
    // Disabled uses the same darkening and also halves alpha. The image's own Color is not
    // overwritten, which is why the release above brought back full red.
    EXPECT_EQ(image.DrawColor(), (Vec4{0.78f, 0.f, 0.f, 0.5f}));
}

TEST_F(PointerRouting, AFailingHandlerIsLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    GameObject& canvas = MakeCanvas();
    GameObject& broken = MakeElement(canvas, "broken", {0, 0, 100, 100});
    broken.AddComponent<Throwing>();
    // Added to the same object after the throwing component, so its "down" entry shows that one
    // handler's exception does not keep the next from running.
    broken.AddComponent<PointerProbe>(log);

    backend.Click({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"down broken", "up broken", "click broken"}));
    // Only the down handler throws, so a full click logs a single error.
    ASSERT_EQ(capture.Errors().size(), 1u);
}

TEST_F(PointerRouting, AButtonHiddenByItsOwnClickIsNotClickedAgain) {
    GameObject& canvas = MakeCanvas();
    Button& below = MakeButton(canvas, "below", {0, 0, 100, 100});
    Button& top = MakeButton(canvas, "top", {0, 0, 100, 100});
    // Runs after the listener from MakeButton, so "top" is recorded before the button hides. The
    // object is only deactivated, which keeps the captured reference valid.
    top.OnClick.AddListener([&top] { top.gameObject().SetActive(false); });

    backend.Click({50, 50});
    // The same spot now belongs to the button underneath, because the top one went inactive during
    // the first click.
    backend.Click({50, 50});
    EXPECT_EQ(clicks, (std::vector<std::string>{"top", "below"}));
    (void)below;
}

}  // namespace
