#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <functional>
#include <string_view>

namespace engine {
class Animator;
}

// Plays one gesture lesson at a time for a fixed time of scaled game time, then hides itself.
class TutorialUI : public UIWidget {
public:
    static constexpr const char* TUTORIAL_NUMBER = "TutorialNumber";

    struct SceneRefs {
        engine::Animator* TutorialAnimator = nullptr;
        float TutorialDuration = 3.f;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    void HideWidget() override;

    // The lesson's animator number, 0 for a name that is no lesson.
    static int LessonNumber(std::string_view tutorialName);

private:
    engine::Routine ShortTutorial(std::function<void()> onTutorialEnd);
    void SetTutorialNumber(int number);

    engine::Ref<engine::Animator> _tutorialAnimator;
    float _tutorialDuration = 3.f;
    engine::RoutineHandle _shortTutorial;
};
