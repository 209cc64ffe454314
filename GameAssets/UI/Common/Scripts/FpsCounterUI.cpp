/*
 * Shows or hides the counter as the settings ask and writes the rounded frame rate whenever the
 * meter has a new reading.
 */
#include "GameAssets/UI/Common/Scripts/FpsCounterUI.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Management/SettingsManager.h"

#include <cmath>
#include <string>

void FpsCounterUI::SetSceneRefs(const SceneRefs& refs) {
    _chip = refs.Chip;
    _text = refs.Text;
    if (engine::Text* text = _text.Get()) text->SetText("-- FPS");
}

void FpsCounterUI::Update() {
    engine::World& world = GetWorld();
    const bool show = world.Service<SettingsManager>().Current().ShowFps;
    engine::GameObject* chip = _chip.Get();
    if (chip != nullptr && chip->ActiveSelf() != show) chip->SetActive(show);
    // AddFrame stands first in the condition, so the meter is fed while the counter is hidden too.
    // A reading of 59.6 is written as 60 FPS.
    if (!_meter.AddFrame(world.Time().UnscaledDeltaTime()) || !show) return;
    if (engine::Text* text = _text.Get())
        text->SetText(std::to_string(static_cast<int>(std::lround(_meter.FramesPerSecond()))) + " FPS");
}
