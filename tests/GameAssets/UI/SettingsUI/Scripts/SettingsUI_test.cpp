/*
 * Checks the settings rows without a scene, through two static functions. Stepped takes settings,
 * a row and a direction and returns changed settings; ValueText turns a row of the result into the
 * text shown. A table runs both for each case, so a failure may lie in either.
 */
#include "GameAssets/UI/SettingsUI/Scripts/SettingsUI.h"

#include <gtest/gtest.h>

namespace {

using Row = SettingsUI::Row;

TEST(SettingsUI, EachRowStepsItsSettingAndShowsIt) {
    struct Case {
        Row row;
        int direction;
        GameSettings before;
        const char* shownAfter;
    };
    // Starts at the lower end of the volume: down stays at 0%, up gives 10%.
    GameSettings quiet;
    quiet.Volume = 0.f;
    quiet.Muted = true;
    // 50% is the lowest scale, so stepping down holds it, and up adds 5%.
    GameSettings custom;
    custom.AutoQuality = false;
    custom.RenderScale = 0.5f;
    // Unlike volume, this row wraps: down from 1 gives 8X, up gives 2X.
    GameSettings noMsaa;
    noMsaa.Msaa = 1;
    GameSettings hintsOff;
    hintsOff.Hints = ControlHints::Off;
    // Empty braces mean default settings. Volume and scale stop at their ends, while the hints row
    // wraps from OFF to AUTO and back.
    const Case cases[] = {
        {Row::Volume, -1, {}, "90%"},
        {Row::Volume, 1, {}, "100%"},
        {Row::Volume, -1, quiet, "0%"},
        {Row::Volume, 1, quiet, "10%"},
        {Row::Sound, 1, {}, "MUTED"},
        {Row::Fullscreen, -1, {}, "ON"},
        {Row::Quality, 1, {}, "CUSTOM"},
        {Row::RenderScale, 1, {}, "100%"},  // leaves auto at the scale it keeps
        {Row::RenderScale, -1, custom, "50%"},
        {Row::RenderScale, 1, custom, "55%"},
        {Row::Shadows, 1, {}, "OFF"},
        {Row::Msaa, 1, {}, "8X"},
        {Row::Msaa, -1, noMsaa, "8X"},
        {Row::Msaa, 1, noMsaa, "2X"},
        {Row::ShowFps, 1, {}, "ON"},
        {Row::Hints, 1, {}, "TOUCH"},
        {Row::Hints, 1, hintsOff, "AUTO"},
        {Row::Hints, -1, {}, "OFF"},
    };
    for (const Case& c : cases) {
        const GameSettings after = SettingsUI::Stepped(c.before, c.row, c.direction);
        EXPECT_EQ(SettingsUI::ValueText(after, c.row), c.shownAfter)
            << "row " << static_cast<int>(c.row) << " direction " << c.direction;
    }
    const GameSettings louder = SettingsUI::Stepped(quiet, Row::Volume, 1);
    EXPECT_FALSE(louder.Muted) << "turning the volume up unmutes";
    // While quality is automatic the scale row shows a word, not a percentage.
    EXPECT_EQ(SettingsUI::ValueText(GameSettings{}, Row::RenderScale), "AUTO");
}

}  // namespace
