/*
 * Checks the immediate-mode debug GUI through a component that draws two overlapping buttons and a
 * label on each GUI pass. Tests queue pointer input on a headless 1080 x 1920 screen and step
 * frames, during which the buttons are drawn and report presses. The results are read from the
 * panel's counters or from the command list of the last frame. Pointer input has y pointing up and
 * GUI areas have y pointing down, so points go through Screen first.
 */
#include "Engine/UI/DebugGui.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Draws two overlapping buttons near the bottom of the screen every GUI pass and counts their presses.
class Panel : public Component {
public:
    int firstPresses = 0;
    int secondPresses = 0;
    bool tint = false;

    void OnGUI() override {
        DebugGui& gui = GetWorld().Service<DebugGui>();
        const float h = static_cast<float>(GetWorld().Input().ScreenHeight());
        // On the 1920-high screen this covers GUI y 1420..1520 and the second button 1470..1570,
        // so they share a strip of 50 pixels.
        if (gui.Button({0, h - 500, 300, 100}, "First", GuiStyle{32})) ++firstPresses;
        // Set between the buttons so that the first keeps the default colour while the second
        // button and the label take the tint.
        if (tint) gui.SetColor({0, 1, 1, 1});
        if (gui.Button({0, h - 450, 300, 100}, "Second", GuiStyle{32})) ++secondPresses;
        gui.Label({400, 10, 200, 40}, "label");
    }
};

class DebugGuiTest : public ::testing::Test {
protected:
    DebugGuiTest()
        : world(WorldConfig{.dataDirectory = ::testing::TempDir() + "/debug_gui"}),
          backend(world, 1.f / 60.f, 1080, 1920) {
        // The frame that follows draws the panel once before any input, so a test's first press
        // meets buttons that already exist.
        panel = &world.CreateObject("panel").AddComponent<Panel>();
        backend.StepFrame();
    }
    // Screen position (y up) of a point given in GUI coordinates (y down).
    Vec2 Screen(float x, float guiY) const { return {x, 1920.f - guiY}; }

    // Declared before the backend, which is built from it and must be destroyed first.
    World world;
    HeadlessBackend backend;
    Panel* panel = nullptr;
};

TEST_F(DebugGuiTest, ButtonReportsOncePerPressOnRelease) {
    // First button spans GUI y 1420..1520, i.e. screen y 400..500.
    backend.PointerDown(Screen(100, 1430));
    backend.StepFrame();
    // Holding the pointer down is not yet a press; the count changes in the frame that sees the
    // release.
    EXPECT_EQ(panel->firstPresses, 0);
    backend.StepFrames(3);
    backend.PointerUp(Screen(120, 1440));
    backend.StepFrame();
    EXPECT_EQ(panel->firstPresses, 1);
    backend.StepFrames(3);
    EXPECT_EQ(panel->firstPresses, 1);

    // Click runs the frames it needs itself, so the counter can be read straight away.
    backend.Click(Screen(100, 1430));
    EXPECT_EQ(panel->firstPresses, 2);
}

TEST_F(DebugGuiTest, PressMustStartAndEndInsideTheButton) {
    // GUI y 100 is far above both buttons. The first gesture only ends inside and the second only
    // starts inside, so neither may count.
    backend.PointerDown(Screen(100, 100));
    backend.StepFrame();
    backend.PointerUp(Screen(100, 1430));
    backend.StepFrame();
    backend.PointerDown(Screen(100, 1430));
    backend.StepFrame();
    backend.PointerUp(Screen(100, 100));
    backend.StepFrame();
    EXPECT_EQ(panel->firstPresses, 0);
}

TEST_F(DebugGuiTest, OverlappingButtonsGiveThePressToTheFirstDrawn) {
    backend.Click(Screen(100, 1500));  // inside both
    backend.Click(Screen(100, 1540));  // only inside the second
    EXPECT_EQ(panel->firstPresses, 1);
    EXPECT_EQ(panel->secondPresses, 1);
}

TEST_F(DebugGuiTest, RecordsTheFramesControlsWithTintAfterSetColor) {
    panel->tint = true;
    // Kept down on purpose, so that the recorded first button is marked as held.
    backend.PointerDown(Screen(100, 1430));
    backend.StepFrame();
    const std::vector<GuiCommand>& commands = world.Service<DebugGui>().Commands();
    // Several frames have been drawn by now, so three commands means the list covers just the
    // latest one. It also guards the indexing below.
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].Kind, GuiCommandKind::Button);
    EXPECT_EQ(commands[0].Text, "First");
    EXPECT_EQ(commands[0].Area, (Rect{0, 1420, 300, 100}));
    EXPECT_FLOAT_EQ(commands[0].FontSize, 32.f);
    EXPECT_TRUE(commands[0].Held);
    EXPECT_EQ(commands[0].Color, Vec4{1.f});
    EXPECT_EQ(commands[1].Color, (Vec4{0, 1, 1, 1}));
    EXPECT_EQ(commands[2].Kind, GuiCommandKind::Label);
    EXPECT_EQ(commands[2].Color, (Vec4{0, 1, 1, 1}));

    // Each frame starts untinted.
    panel->tint = false;
    backend.StepFrame();
    EXPECT_EQ(world.Service<DebugGui>().Commands()[2].Color, Vec4{1.f});
}

}  // namespace
