/*
 * Drives the cheat panel with simulated keys and clicks, then reads back the GUI commands it drew.
 * Two vertical directions meet here: clicks and button offsets count upward from the bottom of the
 * screen, while a command's Area.Y counts downward from the top. A press takes effect in the frame
 * that Press steps, and tests step once more before reading captions or colours, so that the
 * commands reflect the new state.
 */
#include "GameAssets/Scripts/Tools/CheatPanel/CheatPanelGUI.h"

#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"
#include "Engine/UI/DebugGui.h"
#include "GameAssets/Scripts/TestDataDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int HEIGHT = 1920;

class CheatPanelGUITest : public ::testing::Test {
protected:
    // Screen point (y upward) of the centre of the button at `offset` from the bottom.
    static engine::Vec2 ButtonCentre(float offset) {
        // The offset marks the button's top edge, so the centre lies half a button below it:
        // offset 500 and height 100 give y = 450. The x of 150 is the middle of a 300 wide button.
        return {150.f, offset - CheatPanelGUI::BUTTON_HEIGHT / 2.f};
    }
    void Press(float offset) {
        _backend.Click(ButtonCentre(offset));
        _backend.StepFrame();
    }
    std::vector<std::string> Captions() const {
        std::vector<std::string> captions;
        for (const engine::GuiCommand& command : _world.Service<engine::DebugGui>().Commands())
            captions.push_back(command.Text);
        return captions;
    }
    // Returns null if no button with that caption was drawn. The pointer leads into the GUI's
    // command list, so look it up again after stepping a frame.
    const engine::GuiCommand* Command(const std::string& caption) const {
        const auto& commands = _world.Service<engine::DebugGui>().Commands();
        const auto it = std::find_if(commands.begin(), commands.end(),
                                     [&](const engine::GuiCommand& c) { return c.Text == caption; });
        return it == commands.end() ? nullptr : &*it;
    }

    // Mutable so that the const helpers above can reach the GUI service. Declared first because
    // the backend and the panel are both built from it.
    mutable engine::World _world{engine::WorldConfig{.dataDirectory = FreshDataDirectory()}};
    engine::HeadlessBackend _backend{_world, 1.f / 60.f, 1080, HEIGHT};
    CheatPanelGUI& _panel = _world.CreateObject("Cheats").AddComponent<CheatPanelGUI>();
};

TEST_F(CheatPanelGUITest, HiddenUntilF1) {
    _backend.StepFrame();
    EXPECT_TRUE(Captions().empty());
    _backend.KeyPress(engine::Key::F1);
    _backend.StepFrame();
    EXPECT_EQ(Captions(), (std::vector<std::string>{"Open Common Cheats", "Open Spawner Cheats"}));
    _backend.KeyPress(engine::Key::F1);
    _backend.StepFrame();
    EXPECT_TRUE(Captions().empty());
}

TEST_F(CheatPanelGUITest, ButtonsSitAtTheirOffsetsFromTheBottom) {
    _panel.SetVisible(true);
    _backend.StepFrame();
    const engine::GuiCommand* common = Command("Open Common Cheats");
    ASSERT_NE(common, nullptr);
    EXPECT_FLOAT_EQ(common->Area.X, 0.f);
    // 1920 - 500 = 1420 from the top edge.
    EXPECT_FLOAT_EQ(common->Area.Y, HEIGHT - 500.f);
    EXPECT_FLOAT_EQ(common->Area.Width, 300.f);
    EXPECT_FLOAT_EQ(common->Area.Height, 100.f);
    EXPECT_FLOAT_EQ(common->FontSize, 32.f);
}

TEST_F(CheatPanelGUITest, ListsToggleAndExcludeEachOther) {
    _panel.SetVisible(true);
    _backend.StepFrame();
    Press(500.f);
    _backend.StepFrame();
    ASSERT_NE(Command("God Mode"), nullptr);
    EXPECT_EQ(Command("God Mode")->Color, engine::Vec4(0.f, 1.f, 1.f, 1.f));
    // A spawner caption, absent while the common list is open.
    EXPECT_EQ(Command("Stop Spawner"), nullptr);
    Press(400.f);
    _backend.StepFrame();
    EXPECT_EQ(Command("God Mode"), nullptr);
    ASSERT_NE(Command("SUMMONER"), nullptr);
    // SUMMONER sits at offset 2100, giving y = 1920 - 2100 = -180; SUMMON at 2000 gives -80, and
    // Necromancer at 1800 gives 120, which is still visible.
    EXPECT_LT(Command("SUMMONER")->Area.Y, 0.f) << "above the top edge of a 1920 pixel screen";
    EXPECT_LT(Command("SUMMON")->Area.Y, 0.f);
    EXPECT_GE(Command("Necromancer")->Area.Y, 0.f);
    // Pressing the opener of the list that is already open closes it, leaving just the two
    // openers.
    Press(400.f);
    _backend.StepFrame();
    EXPECT_EQ(Captions().size(), 2u);
    Press(500.f);
    Press(500.f);
    _backend.StepFrame();
    EXPECT_EQ(Captions().size(), 2u);
}

TEST_F(CheatPanelGUITest, SpawnerListHasEveryCaption) {
    _panel.SetVisible(true);
    _backend.StepFrame();
    Press(400.f);
    _backend.StepFrame();
    // Captions come in drawing order. From "Stop Spawner" at offset 600, each following button
    // sits 100 higher, up to SUMMONER at 2100; the presses in these tests rely on those offsets.
    EXPECT_EQ(Captions(),
              (std::vector<std::string>{"Open Common Cheats", "Open Spawner Cheats", "Stop Spawner",
                                        "Restart Spawner", "Kill all zombies", "Set Line 0", "Set Line 1",
                                        "Set Line 2", "CASUAL", "BURRITO", "COURIER", "FAST", "GIANT",
                                        "HEALER", "Necromancer", "SOLDIER", "SUMMON", "SUMMONER"}));
}

// Page Down moves the panel down a button at a time until the top of the longest list reaches the top edge.
TEST_F(CheatPanelGUITest, ScrollingBringsTheLongestListOnScreenAndNoFurther) {
    _panel.SetVisible(true);
    _backend.StepFrame();
    Press(400.f);
    // The cases build on each other, as each starts from the scroll the previous one left.
    // SUMMONER begins at -180; one Page Down gives -80, and five more stop at 0, a scroll of 180.
    // One Page Up leaves a scroll of 80, so y = -100, and five more stop at the unscrolled -180.
    const struct {
        engine::Key key;
        int presses;
        float summonerY;
    } cases[] = {{engine::Key::PageDown, 1, HEIGHT - 2100.f + 100.f},
                 {engine::Key::PageDown, 5, 0.f},
                 {engine::Key::PageUp, 1, HEIGHT - 2100.f + 80.f},
                 {engine::Key::PageUp, 5, HEIGHT - 2100.f}};
    for (const auto& c : cases) {
        for (int i = 0; i < c.presses; ++i) {
            _backend.KeyPress(c.key);
            _backend.StepFrame();
        }
        _backend.StepFrame();
        ASSERT_NE(Command("SUMMONER"), nullptr);
        EXPECT_FLOAT_EQ(Command("SUMMONER")->Area.Y, c.summonerY) << c.presses;
        // The opener buttons move by the same scroll as the list.
        EXPECT_FLOAT_EQ(Command("Open Spawner Cheats")->Area.Y, HEIGHT - 400.f + _panel.Scroll());
    }
}

TEST_F(CheatPanelGUITest, SwitchedOnButtonsShowTheirState) {
    _panel.SetVisible(true);
    _backend.StepFrame();
    Press(400.f);
    _backend.StepFrame();
    // Buttons that are off keep the colour of the plain buttons around them.
    ASSERT_NE(Command("Stop Spawner"), nullptr);
    // Kept as a copy, because it is still compared after later frames have redrawn the commands.
    const engine::Vec4 plain = Command("Stop Spawner")->Color;
    // Without this difference, the comparisons below could not tell on from off.
    ASSERT_NE(plain, CheatPanelGUI::ON_TINT);
    const struct {
        const char* caption;
        bool on;
    } cases[] = {
        {"Open Spawner Cheats", true}, {"Set Line 1", true}, {"Set Line 0", false}, {"Set Line 2", false}};
    for (const auto& c : cases) {
        ASSERT_NE(Command(c.caption), nullptr) << c.caption;
        EXPECT_EQ(Command(c.caption)->Color, c.on ? CheatPanelGUI::ON_TINT : plain) << c.caption;
    }
    Press(1100.f);
    _backend.StepFrame();
    EXPECT_EQ(Command("Set Line 2")->Color, CheatPanelGUI::ON_TINT);
    EXPECT_EQ(Command("Set Line 1")->Color, plain);
}

}  // namespace
