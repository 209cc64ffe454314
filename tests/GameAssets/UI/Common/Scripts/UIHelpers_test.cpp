/*
 * Checks a text whose colour pulses and a grid that resizes its cells to fill its width. The blink
 * tests share a fixture and let the headless backend advance the clock, while the grid test builds
 * a new scene for each value of its flag.
 */
#include "Engine/UI/GridLayoutGroup.h"
#include "GameAssets/UI/Common/Scripts/AutoScaleGrid.h"
#include "GameAssets/UI/Common/Scripts/BlinkText.h"
#include "tests/GameAssets/UI/ScreenScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const engine::Vec4 FROM{1.f, 1.f, 1.f, 1.f};
const engine::Vec4 TO{1.f, 0.f, 0.f, 0.5f};

class BlinkTextTest : public ::testing::Test {
protected:
    BlinkTextTest() {
        _blink.SetSceneRefs({.Text = &_label, .ColorFrom = FROM, .ColorTo = TO, .Speed = 1.f});
    }

    // Declared first because the label and blink initialisers below already use the scene.
    ScreenScene _scene;
    engine::Text& _label = _scene.Label("Label", _scene.Ui);
    BlinkText& _blink = _scene.Ui.AddComponent<BlinkText>();
};

TEST_F(BlinkTextTest, PulsesInRealTimeAlsoWhileFrozen) {
    _scene.World.Time().SetTimeScale(0.f);
    _blink.StartBlink();
    _scene.Backend.StepSeconds(1.f);
    // Green runs from 1 to 0, so it equals 1 - |sin(t)|: about 0.16 at t = 1. The second check
    // proves the colour really moved.
    const float t = std::abs(std::sin(static_cast<float>(_scene.World.Time().RealtimeSinceStartup())));
    EXPECT_NEAR(_label.Color.g, 1.f - t, 0.05f);
    EXPECT_LT(_label.Color.g, 0.5f);
}

TEST_F(BlinkTextTest, StopLeavesTheRestColour) {
    _blink.StartBlink();
    _scene.Backend.StepSeconds(1.f);
    _blink.StopBlink();
    _scene.Backend.StepSeconds(0.5f);
    EXPECT_EQ(_label.Color, FROM);
}

TEST(AutoScaleGridTest, CellsFitTheWidthAfterLayout) {
    for (const bool maxHeight : {false, true}) {
        ScreenScene scene;
        engine::GameObject& object = scene.World.CreateObject("Grid", &scene.Ui);
        object.AddComponent<engine::RectTransform>().PlaceAt({0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 600.f});
        auto& grid = object.AddComponent<engine::GridLayoutGroup>();
        grid.ConstraintCount = 3;
        grid.Spacing = {20.f, 10.f};
        grid.CellSize = {100.f, 150.f};
        object.AddComponent<AutoScaleGrid>().SetSceneRefs({.Layout = &grid, .MaxHeight = maxHeight});
        scene.Backend.StepFrames(2);
        // Two gaps of 20 leave 960 of the 1000 width, so three columns get 320 each. The 100:150
        // shape then gives 480 high, while MaxHeight takes the full 600 of the rect.
        EXPECT_FLOAT_EQ(grid.CellSize.x, 320.f);
        EXPECT_FLOAT_EQ(grid.CellSize.y, maxHeight ? 600.f : 480.f);
    }
}

}  // namespace
