/*
 * Finds the controls of whichever screen is up, by screen type and then by words matched to its
 * buttons. A hidden screen or a missing button gives an empty result, which callers must check
 * before pressing. Nothing is cached, so lookups follow the screens as they change.
 */
#include "Apps/autoplay/HudControls.h"

#include "Apps/autoplay/UiProbe.h"
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/RectTransform.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/ControlButtonUI.h"
#include "GameAssets/UI/ControlButtonUI/Scripts/SwipeControlUI.h"
#include "GameAssets/UI/PauseMenuUI/Scripts/PauseMenuUI.h"
#include "GameAssets/UI/PrepareForWaveUI/Scripts/PrepareForWaveUI.h"

std::optional<engine::Rect> HudControls::SwipeArea(engine::World& world) {
    const UiProbe ui(world);
    if (!ui.Shown<ControlButtonUI>()) return std::nullopt;
    // Disabled areas and ones without a rectangle are passed over; the first usable one wins.
    for (SwipeControlUI* area : world.FindObjectsOfType<SwipeControlUI>())
        if (area->IsActiveAndEnabled())
            if (const auto* rect = area->GetComponent<engine::RectTransform>()) return rect->ScreenRect();
    return std::nullopt;
}

engine::Button* HudControls::PauseButton(const UiProbe& ui) {
    const ControlButtonUI* hud = ui.Shown<ControlButtonUI>();
    return hud ? ui.FindButton(*hud->WidgetWindow(), {"pause"}) : nullptr;
}

engine::Button* HudControls::RepairButton(const UiProbe& ui) {
    const PrepareForWaveUI* waveBreak = ui.Shown<PrepareForWaveUI>();
    return waveBreak ? ui.FindButton(*waveBreak->WidgetWindow(), {"repair"}) : nullptr;
}

engine::Button* HudControls::ResumeButton(const UiProbe& ui) {
    const PauseMenuUI* pause = ui.Shown<PauseMenuUI>();
    return pause ? ui.FindButton(*pause->WidgetWindow(), {"resume", "continue", "play", "back"}) : nullptr;
}

// Shares the pause menu with ResumeButton but uses a separate word list, so the two choices stay
// distinct.
engine::Button* HudControls::PauseMenuExitButton(const UiProbe& ui) {
    const PauseMenuUI* pause = ui.Shown<PauseMenuUI>();
    return pause ? ui.FindButton(*pause->WidgetWindow(), {"menu", "exit", "quit", "home"}) : nullptr;
}
