/*
 * Checks how the camera moves between its menu, game and rage poses and how its shake behaves. The
 * tests start in the menu pose with the views object hidden, drive the camera directly or through
 * the hero, let time pass and compare positions. Reset jumps straight back to the menu pose, hides
 * the views and returns a shaken height to rest.
 */
#include "GameAssets/CombatFixture.h"

using namespace combattest;

namespace {

class CameraTest : public CombatTest {
protected:
    void SetUp() override {
        BuildLanes();
        BuildHero();
        hero->SetShootingDisabled(true);
        Frames(1);
    }
};

TEST_F(CameraTest, TheGameViewIsReachedInOneOverMoveSpeedSecondsAndThenShowsTheViews) {
    EXPECT_EQ(camera->transform().Position(), engine::Vec3(0.f, 10.f, -10.f));
    EXPECT_FALSE(views->ActiveSelf());
    bool arrived = false;
    hero->SetupPlayerCamera([&] {
        arrived = true;
        EXPECT_TRUE(views->ActiveSelf());
        EXPECT_EQ(camera->transform().Position(), engine::Vec3(0.f, 6.f, -8.f));
    });
    // The move takes about half a second: 0.45 s falls just short of it, and 0.55 s in all is past
    // it.
    Seconds(0.45f);
    EXPECT_FALSE(arrived);
    Seconds(0.1f);
    EXPECT_TRUE(arrived);
}

TEST_F(CameraTest, TransitionsAreNotCancelledAndTheLastToFinishDecides) {
    camera->SetInGameView();
    Seconds(0.25f);
    // The rage move starts 0.25 s into the game move, so both run together until about 0.5 s. It
    // ends at about 0.75 s, before the final check at 0.9 s.
    camera->SetRageView();
    Seconds(0.35f);
    // The first has finished in the game pose; the rage transition goes on and ends in the rage pose.
    Seconds(0.3f);
    EXPECT_EQ(camera->transform().Position(), engine::Vec3(0.f, 4.f, -6.f));
    camera->Reset();
    EXPECT_EQ(camera->transform().Position(), engine::Vec3(0.f, 10.f, -10.f));
    EXPECT_FALSE(views->ActiveSelf());
}

TEST_F(CameraTest, AShakeIsRefusedInTheMenuAndARestartStartsFromThePreShakeHeight) {
    const float restY = shake->transform().LocalPosition().y;
    hero->ShakeCamera(0.4f);
    Frames(3);
    EXPECT_EQ(shake->transform().LocalPosition().y, restY);
    camera->SetInGameView();
    hero->ShakeCamera(0.4f);
    Frames(10);
    EXPECT_GT(shake->transform().LocalPosition().y, restY + 0.5f);
    // The height is now over 0.5 above rest. A restart that took this as its base would leave the
    // camera higher after each shake.
    hero->ShakeCamera(0.4f);
    EXPECT_NEAR(shake->transform().LocalPosition().y, restY + 0.1f, 1e-4f);  // back, plus the first step
    Seconds(0.5f);
    EXPECT_EQ(shake->transform().LocalPosition().y, restY);
    // Pausing holds the shake still.
    hero->ShakeCamera(0.4f);
    world.Time().SetTimeScale(0.f);
    const float held = shake->transform().LocalPosition().y;
    Frames(30);
    EXPECT_EQ(shake->transform().LocalPosition().y, held);
    world.Time().SetTimeScale(1.f);
    camera->Reset();
    EXPECT_EQ(shake->transform().LocalPosition().y, restY);
}

}  // namespace
