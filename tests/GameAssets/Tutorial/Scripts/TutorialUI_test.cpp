/*
 * Shows tutorial lessons through the UI manager and checks the animator number, the lesson timer
 * and the end callback. The fixture puts an animator on the widget's window and hands it over with
 * a duration of three seconds before finishing the scene. Show passes a fresh record whose
 * callback counts in _ends, so a test can tell a lesson that ran out from one that was hidden or
 * replaced.
 */
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "GameAssets/Tutorial/Scripts/TutorialShowEventArgs.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

namespace {

constexpr float DURATION = 3.f;

class TutorialUITest : public ::testing::Test {
protected:
    TutorialUITest() {
        auto controller = std::make_shared<engine::AnimatorController>("Tutorial");
        // The parameter must exist on the controller, as Number reads it back and the widget
        // writes it.
        controller->AddInteger(TutorialUI::TUTORIAL_NUMBER);
        _animator = &ScreenScene::Window(_tutorial).AddComponent<engine::Animator>(controller);
        _tutorial.SetSceneRefs({.TutorialAnimator = _animator, .TutorialDuration = DURATION});
        _scene.Finish();
    }

    void Show(const std::string& name) {
        auto args = std::make_shared<TutorialShowEventArgs>();
        args->TutorialName = name;
        args->OnTutorialEnd = [this] { ++_ends; };
        UIManager::Instance(_scene.World)->ShowWidget<TutorialUI>(args);
    }
    int Number() const { return _animator->GetInteger(TutorialUI::TUTORIAL_NUMBER); }

    ScreenScene _scene;
    // Declared after _scene, which must exist before a widget can be added to it.
    TutorialUI& _tutorial = _scene.AddWidget<TutorialUI>("Tutorial");
    engine::Animator* _animator = nullptr;
    int _ends = 0;
};

TEST_F(TutorialUITest, LessonNumbers) {
    for (const auto& [name, number] :
         {std::pair{"movement", 1}, {"grenade", 2}, {"rage", 3}, {"Rage", 0}, {"", 0}}) {
        Show(name);
        EXPECT_TRUE(_tutorial.IsActive()) << name;
        EXPECT_EQ(Number(), number) << name;
    }
}

TEST_F(TutorialUITest, LessonEndsAfterItsDurationWithTheCallback) {
    Show("rage");
    // Stops at 2.9 seconds, just short of the end; the next step reaches 3.1.
    _scene.Backend.StepSeconds(DURATION - 0.1f);
    EXPECT_TRUE(_tutorial.IsActive());
    EXPECT_EQ(_ends, 0);
    _scene.Backend.StepSeconds(0.2f);
    EXPECT_FALSE(_tutorial.IsActive());
    EXPECT_EQ(_ends, 1);
}

TEST_F(TutorialUITest, ShowingAgainRestartsTheTimerWithoutTheOldCallback) {
    Show("rage");
    // Five waits of 1.5 seconds add up to 7.5, well past one duration, but each show restarts the
    // timer. Of the six callbacks handed over, just the last one runs.
    for (int death = 0; death < 5; ++death) {
        _scene.Backend.StepSeconds(DURATION / 2.f);
        Show("rage");
    }
    EXPECT_EQ(_ends, 0);
    EXPECT_TRUE(_tutorial.IsActive());
    _scene.Backend.StepSeconds(DURATION + 0.1f);
    EXPECT_EQ(_ends, 1);
}

TEST_F(TutorialUITest, HiddenEarlyNeverCallsBack) {
    Show("movement");
    UIManager::Instance(_scene.World)->HideWidget<TutorialUI>();
    // Waits twice the duration, so a timer that survived the hide would be noticed.
    _scene.Backend.StepSeconds(DURATION * 2.f);
    EXPECT_EQ(_ends, 0);
    EXPECT_FALSE(_tutorial.IsActive());
}

// A name without a lesson still opens the window, but nothing closes it by itself, even after nine
// seconds.
TEST_F(TutorialUITest, UnknownLessonStaysWithoutTimer) {
    Show("jump");
    _scene.Backend.StepSeconds(DURATION * 3.f);
    EXPECT_TRUE(_tutorial.IsActive());
    EXPECT_EQ(_ends, 0);
}

TEST_F(TutorialUITest, TimerStandsStillWhileFrozen) {
    Show("grenade");
    _scene.World.Time().SetTimeScale(0.f);
    // Six seconds at time scale 0 use up none of the lesson's time; it ends after the scale
    // returns to 1.
    _scene.Backend.StepSeconds(DURATION * 2.f);
    EXPECT_TRUE(_tutorial.IsActive());
    _scene.World.Time().SetTimeScale(1.f);
    _scene.Backend.StepSeconds(DURATION + 0.1f);
    EXPECT_FALSE(_tutorial.IsActive());
    EXPECT_EQ(_ends, 1);
}

}  // namespace
