#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "GameAssets/Scripts/Management/UI/UIWidget.h"

#include <functional>

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class BarricadeManager;

// The wave break: counts the break down and offers one barricade repair for hammers.
class PrepareForWaveUI : public UIWidget {
public:
    struct SceneRefs {
        ::BarricadeManager* BarricadeManager = nullptr;
        engine::GameObject* RepairButton = nullptr;
        engine::Text* TimeOutText = nullptr;
        engine::Text* RepairCostText = nullptr;
        engine::Text* RepairCostTextDisabled = nullptr;
        engine::Text* RepairsLeftText = nullptr;
        engine::GameObject* RepairButtonEnabled = nullptr;
        engine::GameObject* RepairButtonDisabled = nullptr;
    };
    void SetSceneRefs(const SceneRefs& refs);

    void ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) override;
    // Bound to the repair button, which is reachable only in its usable look.
    void RepairBarricadesClick();

private:
    engine::Routine TimerRoutine(float timeOut);

    // Not used by the screen.
    engine::Ref<::BarricadeManager> _barricadeManager;
    engine::Ref<engine::GameObject> _repairButton;
    engine::Ref<engine::Text> _timeOutText;
    engine::Ref<engine::Text> _repairCostText;
    engine::Ref<engine::Text> _repairCostTextDisabled;
    engine::Ref<engine::Text> _repairsLeftText;
    engine::Ref<engine::GameObject> _repairButtonEnabled;
    engine::Ref<engine::GameObject> _repairButtonDisabled;
    std::function<void()> _onRepairButtonClick;
    engine::RoutineHandle _timerRoutine;
};
