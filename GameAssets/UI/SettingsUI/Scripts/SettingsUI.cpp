/*
 * Turns button presses into changed settings and settings into row texts. Step takes a copy of the
 * manager's current settings, lets Stepped alter one field, hands the result back to the manager
 * and then redraws the rows. Stepped and ValueText are static and touch no widget state, so the
 * rules for stepping and wording can be used without a screen.
 */
#include "GameAssets/UI/SettingsUI/Scripts/SettingsUI.h"

#include "Engine/Core/World.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Scripts/Management/SettingsManager.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float VOLUME_STEP = 0.1f;
constexpr float SCALE_STEP = 0.05f;
constexpr int MSAA_CHOICES[] = {1, 2, 4, 8};
// The array order is the order in which the buttons step through the choices.
constexpr ControlHints HINT_CHOICES[] = {ControlHints::Auto, ControlHints::Touch, ControlHints::Keyboard,
                                         ControlHints::Gamepad, ControlHints::Off};

// Rounds instead of truncating, so a float a hair under 0.35 still reads 35% and not 34%.
std::string Percent(float value) {
    return std::to_string(static_cast<int>(std::lround(value * 100.f))) + "%";
}
const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}
// Steps through a list of choices, wrapping at both ends.
template <class T, std::size_t N>
T Cycle(const T (&choices)[N], T current, int direction) {
    // A current value that is not in the list counts as the first choice, so an MSAA of 3 stepped
    // up becomes 2.
    std::size_t index = 0;
    for (std::size_t i = 0; i < N; ++i)
        if (choices[i] == current) index = i;
    // Adding N keeps the left side of the remainder from going negative. With four choices,
    // stepping down from index 0 gives (0 - 1 + 4) % 4 = 3, and stepping up from index 3 gives 8 %
    // 4 = 0.
    const int next = (static_cast<int>(index) + direction + static_cast<int>(N)) % static_cast<int>(N);
    return choices[next];
}
// Moves by one step, then snaps to a whole multiple of the step, so float error does not build up
// and odd values return to the grid: 0.73 stepped up by 0.1 is 0.83, which snaps to 0.8. The clamp
// comes last, so the result stays within the limits.
float StepRounded(float value, float step, int direction, float min, float max) {
    const float stepped = std::round((value + step * static_cast<float>(direction)) / step) * step;
    return std::clamp(stepped, min, max);
}
}  // namespace

void SettingsUI::SetSceneRefs(const SceneRefs& refs) {
    // Values must be in the order of Row, because Refresh turns the index back into a Row.
    for (std::size_t i = 0; i < ROW_COUNT; ++i) _values[i] = refs.Values[i];
}

void SettingsUI::ShowWidget(const std::shared_ptr<const UIWidgetArgs>& param) {
    UIWidget::ShowWidget(param);
    Refresh();
}

std::string SettingsUI::ValueText(const GameSettings& settings, Row row) {
    switch (row) {
        case Row::Volume:
            return Percent(settings.Volume);
        case Row::Sound:
            return settings.Muted ? "MUTED" : "ON";
        case Row::Fullscreen:
            return OnOff(settings.Fullscreen);
        case Row::Quality:
            return settings.AutoQuality ? "AUTO" : "CUSTOM";
        case Row::RenderScale:
            // Under auto quality the stored scale is hidden, though it is kept and shows again
            // once auto is off.
            return settings.AutoQuality ? "AUTO" : Percent(settings.RenderScale);
        case Row::Shadows:
            return OnOff(settings.Shadows);
        case Row::Msaa:
            // The choice 1 reads OFF, while 4 reads 4X.
            return settings.Msaa <= 1 ? "OFF" : std::to_string(settings.Msaa) + "X";
        case Row::ShowFps:
            return OnOff(settings.ShowFps);
        case Row::Hints:
            switch (settings.Hints) {
                case ControlHints::Auto:
                    return "AUTO";
                case ControlHints::Touch:
                    return "TOUCH";
                case ControlHints::Keyboard:
                    return "KEYBOARD";
                case ControlHints::Gamepad:
                    return "GAMEPAD";
                case ControlHints::Off:
                    return "OFF";
            }
            return "AUTO";
        case Row::Count:
            break;
    }
    return "";
}

GameSettings SettingsUI::Stepped(GameSettings settings, Row row, int direction) {
    // Reduces any number to one notch; zero counts as a step up.
    direction = direction < 0 ? -1 : 1;
    switch (row) {
        case Row::Volume:
            settings.Volume = StepRounded(settings.Volume, VOLUME_STEP, direction, 0.f, 1.f);
            // Turning the volume up is asking to hear it.
            if (direction > 0) settings.Muted = false;
            break;
        case Row::Sound:
            settings.Muted = !settings.Muted;
            break;
        case Row::Fullscreen:
            settings.Fullscreen = !settings.Fullscreen;
            break;
        case Row::Quality:
            settings.AutoQuality = !settings.AutoQuality;
            break;
        case Row::RenderScale:
            // Choosing a scale by hand leaves auto quality.
            if (settings.AutoQuality) {
                // The first press, in either direction, only leaves auto and brings the stored
                // scale back into view; the next press moves it.
                settings.AutoQuality = false;
                break;
            }
            settings.RenderScale =
                StepRounded(settings.RenderScale, SCALE_STEP, direction, GameSettings::MIN_RENDER_SCALE, 1.f);
            break;
        case Row::Shadows:
            settings.Shadows = !settings.Shadows;
            break;
        case Row::Msaa:
            settings.Msaa = Cycle(MSAA_CHOICES, settings.Msaa, direction);
            break;
        case Row::ShowFps:
            settings.ShowFps = !settings.ShowFps;
            break;
        case Row::Hints:
            settings.Hints = Cycle(HINT_CHOICES, settings.Hints, direction);
            break;
        case Row::Count:
            break;
    }
    return settings;
}

void SettingsUI::Step(Row row, int direction) {
    SettingsManager& manager = GetWorld().Service<SettingsManager>();
    // Stepped takes its settings by value, so the manager's own copy does not change until Change
    // receives the result.
    manager.Change(Stepped(manager.Current(), row, direction));
    Refresh();
}

void SettingsUI::Close() {
    // Goes through the UI manager when there is one and hides the widget directly otherwise.
    if (UIManager* manager = UIManager::Instance(GetWorld()))
        manager->HideWidget<SettingsUI>();
    else
        HideWidget();
}

// Reads every row back from the manager, since one step can alter two rows: turning the volume up
// also clears the mute. Rows without a text are skipped.
void SettingsUI::Refresh() {
    const GameSettings& settings = GetWorld().Service<SettingsManager>().Current();
    for (std::size_t i = 0; i < ROW_COUNT; ++i)
        if (engine::Text* value = _values[i].Get()) value->SetText(ValueText(settings, static_cast<Row>(i)));
}
