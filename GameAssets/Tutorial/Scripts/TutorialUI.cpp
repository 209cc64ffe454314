/*
 * Runs a timed lesson by setting an integer on the animator and starting a routine that later
 * reports the end and hides the widget. Showing and hiding both stop the running routine first, so
 * a replaced or hidden lesson does not call its end callback. A record of another type, or an
 * unknown lesson name, leaves the widget shown with number 0 and no timer.
 */
#include "GameAssets/Tutorial/Scripts/TutorialUI.h"

#include "Engine/Animation/Animator.h"
#include "GameAssets/Tutorial/Scripts/TutorialShowEventArgs.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"

void TutorialUI::SetSceneRefs(const SceneRefs& refs) {
    _tutorialAnimator = refs.TutorialAnimator;
    _tutorialDuration = refs.TutorialDuration;
}

int TutorialUI::LessonNumber(std::string_view tutorialName) {
    if (tutorialName == "movement") return 1;
    if (tutorialName == "grenade") return 2;
    if (tutorialName == "rage") return 3;
    return 0;
}

void TutorialUI::SetTutorialNumber(int number) {
    if (_tutorialAnimator) _tutorialAnimator->SetInteger(TUTORIAL_NUMBER, number);
}

void TutorialUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    _shortTutorial.Stop();
    // Back to 0 first, so the previous lesson's number does not stay set when one of the returns
    // below is taken.
    SetTutorialNumber(0);
    const auto* args = widget_helpers::As<TutorialShowEventArgs>(param);
    if (args == nullptr) return;
    const int number = LessonNumber(args->TutorialName);
    if (number == 0) return;
    SetTutorialNumber(number);
    _shortTutorial = StartCoroutine(ShortTutorial(args->OnTutorialEnd));
}

void TutorialUI::HideWidget() {
    _shortTutorial.Stop();
    UIWidget::HideWidget();
}

// The callback is taken by value because the routine outlives the caller's record. It runs before
// the widget hides.
engine::Routine TutorialUI::ShortTutorial(std::function<void()> onTutorialEnd) {
    co_await engine::WaitForSeconds{_tutorialDuration};
    if (onTutorialEnd) onTutorialEnd();
    HideWidget();
}
