/*
 * Runs the break between waves from one set of show arguments. ShowWidget decides whether the
 * repair button appears and in which look, then starts a coroutine that rewrites the time text
 * each frame. A click passes through the stored callback, so the repair itself and its payment are
 * left to whoever supplied it.
 */
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/MathUtil.h"
#include "Engine/Core/TimeState.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Barricades/Common/Scripts/BarricadeManager.h"
#include "GameAssets/Scripts/Dto/GameInfo.h"
#include "GameAssets/UI/Common/Scripts/WidgetHelpers.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUIEventArgs.h"

#include <string>

using widget_helpers::SetActive;
using widget_helpers::SetText;

void PrepareForWaveUI::SetSceneRefs(const SceneRefs& refs) {
    _barricadeManager = refs.BarricadeManager;
    _repairButton = refs.RepairButton;
    _timeOutText = refs.TimeOutText;
    _repairCostText = refs.RepairCostText;
    _repairCostTextDisabled = refs.RepairCostTextDisabled;
    _repairsLeftText = refs.RepairsLeftText;
    _repairButtonEnabled = refs.RepairButtonEnabled;
    _repairButtonDisabled = refs.RepairButtonDisabled;
}

void PrepareForWaveUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    const auto* args = dynamic_cast<const PrepareForWaveUIEventArgs*>(param.get());
    // Without the right arguments the widget still opens, but the callback, button and countdown
    // stay as the last show left them.
    if (args == nullptr) return;
    _onRepairButtonClick = args->OnRepairClick;

    const GameInfo* info = args->GameInfo.get();
    // Price plays no part here: a repair the player cannot pay for is still offered, only in its
    // disabled look.
    const bool onOffer = args->HasBrokenBarricades && info != nullptr && info->RepairsLeft() >= 1;
    if (onOffer) {
        SetActive(_repairButton, true);
        std::string cost = "x";  // appended rather than "x" + ..., which trips a false g++ 12 warning
        cost += std::to_string(info->GetRepairCost());
        SetText(_repairCostText, cost);
        SetText(_repairCostTextDisabled, cost);
        SetText(_repairsLeftText, "Repairs left " + std::to_string(info->RepairsLeft()));
        const bool canPay = info->CanRepairBarricades();
        SetActive(_repairButtonEnabled, canPay);
        SetActive(_repairButtonDisabled, !canPay);
    } else {
        SetActive(_repairButton, false);
    }

    // Stops a countdown left from an earlier show, or two routines would write different times to
    // the same text.
    _timerRoutine.Stop();
    _timerRoutine = StartCoroutine(TimerRoutine(args->TimeOut));
}

void PrepareForWaveUI::RepairBarricadesClick() {
    if (_onRepairButtonClick) _onRepairButtonClick();
    // Hidden after one click, so each show gives at most one repair.
    SetActive(_repairButton, false);
}

engine::Routine PrepareForWaveUI::TimerRoutine(float timeOut) {
    while (timeOut >= 0.f) {
        // Rounds to the nearest second, so 4.6 left reads 00:05.
        SetText(_timeOutText, "00:0" + std::to_string(engine::math::RoundToInt(timeOut)));
        timeOut -= Time().DeltaTime();
        co_await engine::NextFrame{};
    }
}
