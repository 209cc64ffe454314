/*
 * Tests how key presses become swipes for the real hero, with the timing of his runs in play. A
 * key goes to KeyboardGestures, which raises a swipe on the swipe area, and the listener added in
 * SetUp hands it to the hero. The HUD's own callbacks are not involved.
 */
#include "GameAssets/UI/ControlButtonUI/Scripts/KeyboardGestures.h"

#include "GameAssets/CombatFixture.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"

using namespace combattest;

namespace {

// The keys drive the real hero through a swipe area whose sideways swipes it handles.
class KeyboardGesturesTest : public CombatTest {
protected:
    void SetUp() override {
        BuildBattlefield();
        auto& hudObject = world.CreateObject("hud");
        auto& window = world.CreateObject("hud_window", &hudObject);
        hud = &hudObject.AddComponent<ControlButtonUI>();
        hud->SetWidgetWindow(&window);
        swipe = &world.CreateObject("swipe", &window).AddComponent<SwipeControlUI>();
        swipe->OnSwipeDetected.AddListener([this](SwipeType type) { hero->ProcessSwipe(type); });
        world.CreateObject("keys").AddComponent<KeyboardGestures>().SetSceneRefs({swipe, hud});
        // One frame passes so the new components have been stepped before the first key.
        Frames(1);
    }
    void Press(engine::Key key) {
        backend.KeyPress(key);
        Frames(1);
    }

    ControlButtonUI* hud = nullptr;
    SwipeControlUI* swipe = nullptr;
};

TEST_F(KeyboardGesturesTest, APressDuringARunIsHeldUntilTheRunEnds) {
    const struct {
        const char* name;
        // A negative value means there is no second press.
        float pauseBetween;  // seconds between the two presses
        // Right lowers the index: from lane 2, one move ends in 1 and two end in 0.
        int lane;            // where the hero stands a second later
    } cases[] = {{"two quick presses move two lanes", 0.05f, 0},
                 {"a press after the run moves once more", 0.6f, 0},
                 {"a lone press moves once", -1.f, 1}};
    for (const auto& c : cases) {
        // Each case starts from a restored hero, since the one before left him in another lane.
        hero->Restore();
        Press(engine::Key::Left);  // to the lane at the left edge, 2
        Seconds(1.f);
        ASSERT_EQ(hero->CurrentPositionIndex(), 2) << c.name;
        Press(engine::Key::Right);
        if (c.pauseBetween >= 0.f) {
            Seconds(c.pauseBetween);
            Press(engine::Key::Right);
        }
        Seconds(1.f);
        EXPECT_EQ(hero->CurrentPositionIndex(), c.lane) << c.name;
        EXPECT_FALSE(hero->MovementBlocked()) << c.name;
    }
}

// The press comes while movement is blocked and waits 0.2 seconds longer than HOLD_TIME. Had it
// still been held at the unblocking, the hero would have run from lane 1 to 0 within the last
// second.
TEST_F(KeyboardGesturesTest, AHeldPressLapsesWhileTheHeroIsDown) {
    hero->SetMovementBlocked(true);  // knocked down
    Press(engine::Key::Right);
    Seconds(KeyboardGestures::HOLD_TIME + 0.2f);
    hero->SetMovementBlocked(false);
    Seconds(1.f);
    EXPECT_EQ(hero->CurrentPositionIndex(), 1);
}

}  // namespace
