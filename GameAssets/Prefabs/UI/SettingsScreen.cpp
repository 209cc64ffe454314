// The settings screen, the frame rate counter and the HUD's control hints.
#include "Engine/Core/World.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/SpriteLibrary.h"
#include "Engine/UI/Text.h"
#include "GameAssets/Prefabs/UI/ScreenBuilders.h"
#include "GameAssets/Scripts/Management/UI/UIManager.h"
#include "GameAssets/UI/Common/Scripts/ControlHintsUI.h"
#include "GameAssets/UI/Common/Scripts/FpsCounterUI.h"
#include "GameAssets/UI/SettingsUI/Scripts/SettingsUI.h"

using engine::GameObject;
using engine::IconKind;
using engine::TextAnchor;
using engine::Vec2;

namespace ui_screens {

// Builds one row per SettingsUI::Row with two arrow buttons and a value label, then hands the
// labels to the widget. The rows know nothing of the settings themselves: a press only calls Step
// with the row and a direction of -1 or +1.
SettingsUI& BuildSettings(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    auto [settings, window] = MakeWidget<SettingsUI>(ui, root, "SettingsUI");
    GameObject& shade = ui.Stretched("Shade", window);
    auto& veil = shade.AddComponent<engine::Image>();
    veil.Color = theme.Colors.Shade;
    // The shade covers the whole window and takes pointer hits, so a press beside the panel does
    // not reach what lies behind the screen.
    veil.RaycastTarget = true;

    const float rowHeight = 50.f;
    // The height grows with the row count. With nine rows it is 124 + 450 + 110 = 684: the rows
    // start 104 below the top edge and end at 554, which leaves 130 for the close button.
    const Vec2 panelSize{780.f, 124.f + rowHeight * static_cast<float>(SettingsUI::ROW_COUNT) + 110.f};
    GameObject& panel = ui.Placed("Panel", window, {0.5f, 0.5f}, {0.f, 0.f}, panelSize);
    ui.FramedPanel(panel, theme.Colors.Panel, WithAlpha(theme.Colors.Accent, 0.55f)).RaycastTarget = true;
    GameObject& head = ui.Spanned("Title", panel, {0.f, 1.f}, {1.f, 1.f}, {0.f, -84.f, 0.f, 10.f});
    ui.Label(head, theme.Text("settings", "SETTINGS"), theme.Fonts.Title * 0.8f, theme.Colors.Accent)
        .Outline = true;

    struct RowLook {
        const char* key;
        const char* fallback;
    };
    // The order must follow SettingsUI::Row, because the loop below casts the table index straight
    // to a Row. An entry too many does not compile, but one too few leaves null strings in the
    // last row.
    const RowLook rows[SettingsUI::ROW_COUNT] = {
        {"settingsVolume", "VOLUME"},         {"settingsSound", "SOUND"},
        {"settingsFullscreen", "FULLSCREEN"}, {"settingsQuality", "GRAPHICS QUALITY"},
        {"settingsScale", "RENDER SCALE"},    {"settingsShadows", "SHADOWS"},
        {"settingsMsaa", "ANTI-ALIASING"},    {"settingsFps", "SHOW FPS"},
        {"settingsHints", "CONTROL HINTS"}};
    SettingsUI::SceneRefs refs;
    const float arrow = rowHeight - 8.f;
    for (std::size_t i = 0; i < SettingsUI::ROW_COUNT; ++i) {
        const auto row = static_cast<SettingsUI::Row>(i);
        // Offsets run downwards from the panel's top edge: row 0 lies between 104 and 154 below
        // it, row 2 between 204 and 254. The same y gives the bottom offset as y - rowHeight and
        // the top inset as -y.
        const float y = -104.f - rowHeight * static_cast<float>(i);
        GameObject& line =
            ui.Spanned(rows[i].fallback, panel, {0.f, 1.f}, {1.f, 1.f}, {36.f, y - rowHeight, 36.f, -y});
        // Only even rows get a backing, which makes the list striped.
        if (i % 2 == 0) ui.Panel(line, WithAlpha(theme.Colors.PanelLight, 0.5f));
        GameObject& labelObject = ui.Spanned("Label", line, {0.f, 0.f}, {0.6f, 1.f}, {16.f, 0.f, 0.f, 0.f});
        ui.Label(labelObject, theme.Text(rows[i].key, rows[i].fallback), theme.Fonts.Body, theme.Colors.Text,
                 TextAnchor::MiddleLeft);
        // Makes the click handler for one arrow. The row and direction are captured by value
        // because both are gone by the time of a press, and the widget is held through a Ref that
        // is checked first, so a press after it is destroyed does nothing.
        const auto step = [ref = engine::Ref<SettingsUI>(&settings), row](int direction) {
            return [ref, row, direction] {
                if (SettingsUI* target = ref.Get()) target->Step(row, direction);
            };
        };
        // Placed elements hang from their anchor: these stand with their right edges at the offsets.
        const float valueWidth = 200.f;
        // With arrows 42 wide this is -58. The value label then spans -258 to -58 from the row's
        // right edge, the left arrow -308 to -266 and the right arrow -50 to -8, with gaps of 8
        // between them.
        const float valueRight = -(8.f + arrow + 8.f);
        ui.CaptionButton("Less", line, {1.f, 0.5f}, {valueRight - valueWidth - 8.f, 0.f}, {arrow, arrow},
                         theme.Colors.Neutral, "", step(-1), theme.Icon(IconKind::ArrowLeft));
        ui.CaptionButton("More", line, {1.f, 0.5f}, {-8.f, 0.f}, {arrow, arrow}, theme.Colors.Neutral, "",
                         step(1), theme.Icon(IconKind::ArrowRight));
        GameObject& valueObject =
            ui.Placed("Value", line, {1.f, 0.5f}, {valueRight, 0.f}, {valueWidth, rowHeight});
        // The label starts empty and is stored under its row's index, so Values must keep the same
        // order as SettingsUI::Row.
        refs.Values[i] = &ui.Label(valueObject, "", theme.Fonts.Body, theme.Colors.Gold);
    }
    ui.CaptionButton("CloseButton", panel, {0.5f, 0.f}, {0.f, 22.f},
                     {380.f, theme.Layout.ButtonHeight * 0.9f}, theme.Colors.Accent,
                     theme.Text("settingsClose", "DONE"), Call(settings, &SettingsUI::Close),
                     theme.Icon(IconKind::Check), theme.Colors.TextDark);
    // Comes after the loop, when the label pointers have been filled in.
    settings.SetSceneRefs(refs);
    return settings;
}

// The handler keeps a reference to the world and looks the settings screen up at each press, so
// this button can be built before that screen exists. The world has to outlive the button.
engine::Button& SettingsButton(const UiFactory& ui, GameObject& parent, Vec2 anchor, Vec2 offset, Vec2 size) {
    const UiTheme& theme = ui.Theme();
    return ui.CaptionButton(
        "SettingsButton", parent, anchor, offset, size, theme.Colors.Neutral,
        theme.Text("settings", "SETTINGS"), [&world = parent.GetWorld()] { OpenSettings(world); },
        theme.Icon(IconKind::Star));
}

// Does nothing in a world without a UIManager.
void OpenSettings(engine::World& world) {
    // Found through the manager: the screen is built after the menus that open it.
    if (UIManager* manager = UIManager::Instance(world)) manager->ShowWidget<SettingsUI>();
}

// The counter component sits on the holder and not on the chip it refers to, so switching the chip
// off leaves the object that carries the counter active.
void BuildFrameRateCounter(const UiFactory& ui, GameObject& root) {
    const UiTheme& theme = ui.Theme();
    GameObject& holder = ui.Stretched("FrameRate", root);
    GameObject& chip = ui.Placed("Chip", holder, {0.f, 1.f}, {90.f, -8.f}, {170.f, 34.f});
    // Moves the pivot to the middle of the top edge, so the offset of 90 names the chip's centre:
    // at 170 wide it spans 5 to 175 from the left.
    UiFactory::Rect(chip).Pivot = {0.5f, 1.f};
    ui.Panel(chip, theme.Colors.Chip);
    GameObject& textObject = ui.Stretched("Text", chip);
    engine::Text& text = ui.Label(textObject, "", theme.Fonts.Small, theme.Colors.Text);
    auto& counter = holder.AddComponent<FpsCounterUI>();
    counter.SetSceneRefs({&chip, &text});
}

// Builds the strip with an empty label and gives ControlHintsUI one line of text for each input
// kind: touch, keyboard and gamepad.
void BuildControlHints(const UiFactory& ui, GameObject& hudWindow) {
    const UiTheme& theme = ui.Theme();
    GameObject& strip = ui.Placed("ControlHints", hudWindow, {0.5f, 0.f}, {0.f, 24.f}, {900.f, 36.f});
    ui.Panel(strip, WithAlpha(theme.Colors.Chip, 0.6f));
    GameObject& textObject = ui.Stretched("Text", strip);
    engine::Text& text =
        ui.Label(textObject, "", theme.Fonts.Small, theme.Colors.TextDim, TextAnchor::MiddleCenter, false);
    auto& hints = strip.AddComponent<ControlHintsUI>();
    ControlHintsUI::SceneRefs refs;
    refs.Text = &text;
    // This is the Image that ui.Panel put on the strip above, so the Panel call has to come first.
    refs.Background = strip.GetComponent<engine::Image>();
    refs.Touch =
        theme.Text("hintsTouch", "SWIPE LEFT / RIGHT: LANE    SWIPE UP: GRENADE    DOUBLE TAP: RAGE");
    refs.Keyboard =
        theme.Text("hintsKeyboard", "LEFT / RIGHT: LANE    UP: GRENADE    SPACE: RAGE    ESC: PAUSE");
    refs.Gamepad =
        theme.Text("hintsGamepad", "D-PAD: LANE    A: GRENADE    Y OR LB+RB: RAGE    START: PAUSE");
    hints.SetSceneRefs(refs);
}

}  // namespace ui_screens
