/*
 * Follows the player's settings from the stored text through the manager to sound, window and
 * renderer, and back into the store. A restart is played by making a second world on the same data
 * directory, so whatever the new world knows must have come from disk. The tests also pin down
 * what happens to damaged or out-of-range text, when the renderer comes under the manager's
 * control, and when nothing may be saved.
 */
#include "GameAssets/Scripts/Management/SettingsManager.h"

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Core/KeyValueStore.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/RenderSettings.h"
#include "GameAssets/Scripts/Dto/SettingsFormat.h"
#include "GameAssets/Scripts/Management/PrefsManager.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace {

// A full set of values to tell apart from the defaults; automatic quality and shadows, for
// instance, are on by default and off here. It is muted at a volume of 0.3, so silence can be told
// from a low volume, and the window position has a negative coordinate, which must survive storing
// too.
GameSettings Unusual() {
    GameSettings settings;
    settings.Volume = 0.3f;
    settings.Muted = true;
    settings.Fullscreen = true;
    settings.AutoQuality = false;
    settings.RenderScale = 0.65f;
    settings.Shadows = false;
    settings.Msaa = 2;
    settings.ShowFps = true;
    settings.Hints = ControlHints::Gamepad;
    settings.AutoLevel = 3;
    settings.WindowWidth = 1600;
    settings.WindowHeight = 900;
    settings.WindowPosition = engine::Vec2(-1200.f, 40.f);
    return settings;
}

class SettingsManagerTest : public ::testing::Test {
protected:
    // Must stay above the world, whose initialiser reads it; members are initialised in the order
    // of their declaration.
    std::filesystem::path _directory = FreshDataDirectory();
    std::unique_ptr<engine::World> _world = NewWorld();

    // When the result is assigned to _world, the new world is built before the old one is
    // destroyed, so for a moment both exist on one directory.
    std::unique_ptr<engine::World> NewWorld() {
        return std::make_unique<engine::World>(engine::WorldConfig{.dataDirectory = _directory});
    }
    // Reads raw bytes without newline translation, so a comparison notices any rewrite that
    // changes the file. A file that can't be opened gives an empty string.
    std::string FileText() {
        std::ifstream in(_world->Store().FilePath(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(SettingsManagerTest, SettingsSurviveARestartBesideAnUntouchedProfile) {
    _world->Store().SetString(PrefsManager::PLAYER_KEY, R"({"_money":5})");
    _world->Service<SettingsManager>().Change(Unusual());
    _world = NewWorld();
    EXPECT_EQ(_world->Service<SettingsManager>().Current(), Unusual());
    EXPECT_EQ(_world->Store().GetString(PrefsManager::PLAYER_KEY), R"({"_money":5})");

    std::string error;
    // Read returns an optional. An empty one never equals a value, so a failed read fails the
    // check and prints its error.
    EXPECT_EQ(SettingsFormat::Read(SettingsFormat::Write(GameSettings{}), error), GameSettings{}) << error;
}

TEST_F(SettingsManagerTest, DamagedSettingsFallBackToDefaultsWithOneErrorAndTouchNothing) {
    // Covers text that is cut off, a wrong type at the top, a wrong type in a member, an unknown
    // word and a malformed window. One bad member is enough to discard the whole set.
    const char* damaged[] = {"{\"volume\": 0.5,",
                             "[1, 2]",
                             "\"loud\"",
                             R"({"volume": "loud"})",
                             R"({"muted": 1})",
                             R"({"quality": "ultra"})",
                             R"({"controlHints": "mind"})",
                             R"({"window": [1, 2]})",
                             R"({"window": {"width": true}})",
                             ""};
    for (const char* text : damaged) {
        _world->Store().SetString(PrefsManager::PLAYER_KEY, R"({"_money":5})");
        _world->Store().SetString(SettingsManager::SETTINGS_KEY, text);
        const std::string before = FileText();
        _world = NewWorld();
        // The capture must be open before the manager is first requested, because that is when the
        // error is logged.
        engine::LogCapture log;
        EXPECT_EQ(_world->Service<SettingsManager>().Current(), GameSettings{}) << text;
        EXPECT_EQ(log.Errors().size(), 1u) << text;
        // A frame gives the manager the chance to save. The file must still be the same
        // afterwards, so the defaults don't overwrite the damaged text.
        _world->Step(1.f / 60.f);
        EXPECT_EQ(FileText(), before) << text;
    }
}

TEST_F(SettingsManagerTest, ReadingBringsNumbersIntoRangeAndKeepsDefaultsForMissingMembers) {
    std::string error;
    // Numbers of the right type are adjusted instead of rejected: the volume drops from 7 to 1, 3
    // samples become 4, and the height of 100000 is cut to 65536.
    const auto read = SettingsFormat::Read(
        R"({"volume": 7, "renderScale": 0.1, "msaa": 3, "window": {"width": 10, "height": 100000, "x": 5}})",
        error);
    ASSERT_TRUE(read.has_value()) << error;
    EXPECT_EQ(read->Volume, 1.f);
    EXPECT_EQ(read->RenderScale, GameSettings::MIN_RENDER_SCALE);
    EXPECT_EQ(read->Msaa, 4);
    EXPECT_EQ(read->WindowWidth, 320);
    EXPECT_EQ(read->WindowHeight, 1 << 16);
    EXPECT_FALSE(read->WindowPosition.has_value()) << "a spot needs both coordinates";
    EXPECT_TRUE(read->AutoQuality);
    EXPECT_TRUE(read->Shadows);
}

TEST_F(SettingsManagerTest, SettingsReachTheSoundTheWindowAndTheRenderer) {
    SettingsManager& manager = _world->Service<SettingsManager>();
    auto& render = _world->Service<engine::RenderSettings>();
    // Set by hand as a marker: before the takeover below, a change has to reach the sound but
    // leave this value alone.
    render.MsaaSamples = 1;
    GameSettings settings;
    settings.Volume = 0.4f;
    manager.Change(settings);
    EXPECT_FLOAT_EQ(_world->Service<engine::AudioSystem>().MasterVolume(), 0.4f);
    EXPECT_EQ(render.MsaaSamples, 1) << "the renderer is the windowed program's to hand over";
    EXPECT_EQ(render.RenderScale, 0.f);

    // From here on a change also goes to the renderer, as the same call to Change now shows.
    manager.TakeOverRendering(engine::AutoQualityController());
    manager.Change(Unusual());
    // The volume is 0.3, but muting wins and the sound gets zero.
    EXPECT_EQ(_world->Service<engine::AudioSystem>().MasterVolume(), 0.f);
    EXPECT_TRUE(_world->Service<engine::Display>().Fullscreen());
    EXPECT_FLOAT_EQ(render.RenderScale, 0.65f);
    EXPECT_FALSE(render.ShadowsEnabled);
    EXPECT_EQ(render.MsaaSamples, 2);

    // A switch made elsewhere (F11) is kept.
    _world->Service<engine::Display>().SetFullscreen(false);
    // The manager notices the switch during a frame, takes it into its current settings and saves
    // it.
    _world->Step(1.f / 60.f);
    EXPECT_FALSE(manager.Current().Fullscreen);
    EXPECT_FALSE(SettingsManager::Load(_world->Store()).Fullscreen);
}

TEST_F(SettingsManagerTest, EngagedAutoQualityFollowsTheDisplaysFrameTimesAndRemembersItsRung) {
    SettingsManager& manager = _world->Service<SettingsManager>();
    manager.TakeOverRendering(engine::AutoQualityController());
    auto& render = _world->Service<engine::RenderSettings>();
    auto& display = _world->Service<engine::Display>();
    EXPECT_TRUE(display.MeasureWork());
    EXPECT_EQ(render.RenderScale, 1.f);
    // Reports 120 frames of a thirtieth of a second, four seconds in all, each twice as long as a
    // frame at 60 a second. That is enough to go down exactly one level.
    for (int i = 0; i < 4 * 30; ++i) {
        display.ReportFrameTiming(1.0 / 30.0, 1.0 / 30.0);
        _world->Step(1.f / 30.f);
    }
    EXPECT_LT(render.RenderScale, 1.f);
    EXPECT_EQ(SettingsManager::Load(_world->Store()).AutoLevel, 1);

    GameSettings custom = manager.Current();
    // Leaving automatic quality puts the player's own scale in force at once and stops the
    // measuring of work.
    custom.AutoQuality = false;
    custom.RenderScale = 0.9f;
    manager.Change(custom);
    EXPECT_FLOAT_EQ(render.RenderScale, 0.9f);
    EXPECT_FALSE(display.MeasureWork());
}

TEST_F(SettingsManagerTest, DefaultsForOneRunStoreNothing) {
    _world->Service<SettingsManager>().Change(Unusual());
    _world = NewWorld();
    SettingsManager& manager = _world->Service<SettingsManager>();
    manager.UseDefaultsForThisRun();
    EXPECT_EQ(manager.Current(), GameSettings{});
    GameSettings quieter;
    quieter.Volume = 0.5f;
    // Even an explicit change after the call stays in memory, so the store still holds the earlier
    // set.
    manager.Change(quieter);
    EXPECT_EQ(SettingsManager::Load(_world->Store()), Unusual());
}

}  // namespace
