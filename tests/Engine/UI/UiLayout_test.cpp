/*
 * Checks the arithmetic of UI layout: canvas scale factors, rectangles derived from anchors and
 * pivots, and the cells of a grid. Scale factors are tested as a pure function over a table of
 * cases, while the rest builds small object trees through the shared UI scene and compares the
 * resulting rectangles. Rectangles are written as x, y, width, height with y growing upwards, so
 * rows of a grid go down from the parent's top edge. Rect transforms are read straight after a
 * change, but a grid places its children only when a frame is stepped or its layout is applied by
 * hand.
 */
#include "Engine/UI/GridLayoutGroup.h"
#include "UiTestScene.h"

using namespace engine;
using engine::testing::UiTestScene;

namespace {

struct ScaleCase {
    const char* name;
    Vec2 screen;
    Vec2 reference;
    // 0 takes the width ratio, 1 the height ratio, and values between blend the two.
    float match;
    float expected;
    // When set, the expected scale is the smaller of the two ratios, so the reference area fits on
    // the screen. For 1024 x 768 against 1280 x 720 the ratios are 0.8 and about 1.07, which gives
    // 0.8 although match asks for the height.
    bool fit = false;
};

class CanvasScaling : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScaling, ScaleFactorMatchesWidthHeightOrBlend) {
    const ScaleCase& c = GetParam();
    EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, c.reference, c.match, c.fit), c.expected, 1e-4f) << c.name;
}

// Ratios are screen over reference: 2400 / 1920 = 1.25 when matching the width, 1080 / 1080 = 1
// when matching the height. In the blend case they are 1 and 4, and halfway on a logarithmic scale
// is 2, where a plain average would give 2.5.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasScaling,
    ::testing::Values(
        ScaleCase{"same size", {1920, 1080}, {1920, 1080}, 0.f, 1.f},
        ScaleCase{"fitted, wider screen keeps the height match", {2400, 1080}, {1920, 1080}, 1.f, 1.f, true},
        ScaleCase{"fitted, 4:3 shrinks to the width", {1024, 768}, {1280, 720}, 1.f, 0.8f, true},
        ScaleCase{"fitted, portrait shrinks to the width", {1080, 2340}, {1280, 720}, 1.f, 0.84375f, true},
        ScaleCase{"half width", {960, 540}, {1920, 1080}, 0.f, 0.5f},
        ScaleCase{"landscape, match width", {2400, 1080}, {1920, 1080}, 0.f, 1.25f},
        ScaleCase{"landscape, match height", {2400, 1080}, {1920, 1080}, 1.f, 1.f},
        // Blend is logarithmic: halfway between x1 and x4 is x2.
        ScaleCase{"blend", {1920, 4320}, {1920, 1080}, 0.5f, 2.f},
        ScaleCase{"portrait phone, match width", {720, 1280}, {1080, 1920}, 0.f, 2.f / 3.f},
        ScaleCase{"portrait phone, tall, match height", {1080, 2400}, {1080, 1920}, 1.f, 1.25f}));

class RectLayout : public UiTestScene {};

// Size is the span between the anchors plus sizeDelta; the position is the anchor point plus
// anchoredPosition, less pivot times size. For the upper right corner the anchor is (1100, 550),
// the offset moves it to (1090, 530), and taking off the full 50 x 40 gives (1040, 490). With
// stretched anchors a sizeDelta of -20 shrinks 1000 to 980, which leaves a margin of 10 on each
// side.
TEST_F(RectLayout, AnchorsAndPivotPlaceTheRectInCanvasUnits) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;  // in a 1000 x 500 parent at (100, 50)
    };
    const Case cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {500, 250, 200, 100}},
        {"upper right corner, pivot there",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -20},
         {50, 40},
         {1040, 490, 50, 40}},
        {"lower left, pivot centre", {0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, {50, 40}, {75, 30, 50, 40}},
        {"stretched with margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 980, 480}},
        {"stretched width, fixed height at top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 80},
         {100, 470, 1000, 80}},
        {"stretch moved by offset", {0, 0}, {1, 1}, {0, 0}, {5, 7}, {0, 0}, {105, 57, 1000, 500}},
    };
    GameObject& canvas = MakeCanvas();
    GameObject& parent = MakeElement(canvas, "parent", {100, 50, 1000, 500});
    GameObject& child = world.CreateObject("child", &parent);
    RectTransform& rect = child.AddComponent<RectTransform>();
    // One child serves all the cases, so each pass must set all five values or the previous case
    // would leak into the next.
    for (const Case& c : cases) {
        rect.AnchorMin = c.anchorMin;
        rect.AnchorMax = c.anchorMax;
        rect.Pivot = c.pivot;
        rect.AnchoredPosition = c.anchoredPosition;
        rect.SizeDelta = c.sizeDelta;
        EXPECT_EQ(rect.CanvasRect(), c.expected) << c.name;
    }
}

TEST_F(RectLayout, ScreenRectFollowsCanvasScaling) {
    // Half the reference size in both directions, so the scale is 0.5 whichever side is matched.
    world.Input().SetScreenSize(960, 540);
    GameObject& canvas = MakeCanvas({1920.f, 1080.f});
    GameObject& panel = world.CreateObject("panel", &canvas);
    RectTransform& rect = panel.AddComponent<RectTransform>();
    rect.PlaceAt({1.f, 0.f}, {-100.f, 100.f}, {400.f, 200.f});

    // Canvas units keep the reference resolution; pixels are halved.
    EXPECT_EQ(canvas.GetComponent<Canvas>()->CanvasRect(), (Rect{0, 0, 1920, 1080}));
    // PlaceAt uses the anchor as the pivot too: the right edge is at 1920 - 100 = 1820, and taking
    // off the width of 400 gives 1420.
    EXPECT_EQ(rect.CanvasRect(), (Rect{1420, 100, 400, 200}));
    EXPECT_EQ(rect.ScreenRect(), (Rect{710, 50, 200, 100}));
    // The local rect is measured from the pivot, here the lower right corner, so x runs from -400
    // to 0.
    EXPECT_EQ(rect.LocalRect(), (Rect{-400, 0, 400, 200}));
}

TEST_F(RectLayout, ObjectWithoutRectTransformTakesItsParentsRect) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeElement(canvas, "panel", {10, 20, 300, 200});
    GameObject& group = world.CreateObject("group", &panel);
    GameObject& leaf = world.CreateObject("leaf", &group);
    RectTransform& rect = leaf.AddComponent<RectTransform>();
    rect.StretchToParent(10.f);
    // The group in between has no rect of its own, so the leaf stretches over the panel's and
    // loses 10 on each side: 300 - 20 = 280 and 200 - 20 = 180.
    EXPECT_EQ(rect.CanvasRect(), (Rect{20, 30, 280, 180}));
    EXPECT_EQ(RectTransform::CanvasRectOf(group), (Rect{10, 20, 300, 200}));
}

TEST_F(RectLayout, SetSizeGivesTheSizeWhateverTheAnchors) {
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeElement(canvas, "panel", {0, 0, 800, 600});
    GameObject& child = world.CreateObject("child", &panel);
    RectTransform& rect = child.AddComponent<RectTransform>();
    // These anchors alone span 400 x 600 of the panel, so SetSize has to make up for that span to
    // reach 100 x 100.
    rect.AnchorMin = {0.25f, 0.f};
    rect.AnchorMax = {0.75f, 1.f};
    rect.SetSize({100.f, 100.f});
    EXPECT_FLOAT_EQ(rect.Width(), 100.f);
    EXPECT_FLOAT_EQ(rect.Height(), 100.f);
}

class GridLayout : public UiTestScene {
protected:
    // Builds the grid and its children but runs no layout, so a test can still change padding,
    // alignment or cell size before it steps a frame.
    GridLayoutGroup& MakeGrid(Rect placement, int columns, Vec2 cell, Vec2 spacing, int children) {
        GameObject& canvas = MakeCanvas();
        GameObject& gridObject = MakeElement(canvas, "grid", placement);
        GridLayoutGroup& grid = gridObject.AddComponent<GridLayoutGroup>();
        grid.ConstraintCount = columns;
        grid.CellSize = cell;
        grid.Spacing = spacing;
        for (int i = 0; i < children; ++i) {
            GameObject& cellObject = world.CreateObject("cell" + std::to_string(i), &gridObject);
            cellObject.AddComponent<RectTransform>();
        }
        return grid;
    }
    // The index counts hidden children too, so it names the child and not its cell.
    Rect CellRect(GridLayoutGroup& grid, int index) {
        return grid.gameObject().Children()[index]->GetComponent<RectTransform>()->CanvasRect();
    }
};

TEST_F(GridLayout, CellsFillRowsOfTheColumnCountFromTheUpperLeft) {
    GridLayoutGroup& grid = MakeGrid({0, 0, 1000, 600}, 3, {100, 150}, {20, 10}, 5);
    grid.Padding = {5, 0, 7, 0};
    backend.StepFrame();
    // Padding is 5 on the left and 7 at the top. Columns are 100 + 20 = 120 apart, so the third
    // starts at 5 + 240. The second row's bottom lies two cells and one gap, 150 + 10 + 150 = 310,
    // below the padded top.
    EXPECT_EQ(CellRect(grid, 0), (Rect{5, 600 - 7 - 150, 100, 150}));
    EXPECT_EQ(CellRect(grid, 2), (Rect{5 + 240, 600 - 7 - 150, 100, 150}));
    EXPECT_EQ(CellRect(grid, 3), (Rect{5, 600 - 7 - 310, 100, 150}));
    EXPECT_EQ(CellRect(grid, 4), (Rect{125, 600 - 7 - 310, 100, 150}));
    EXPECT_EQ(grid.PreferredSize(), (Vec2{5 + 340, 7 + 310}));
}

TEST_F(GridLayout, HiddenChildrenLeaveNoGap) {
    GridLayoutGroup& grid = MakeGrid({0, 0, 1000, 600}, 2, {100, 100}, {0, 0}, 3);
    grid.gameObject().Children()[0]->SetActive(false);
    backend.StepFrame();
    // With child 0 hidden, child 1 moves into the first cell and child 2 into the second.
    EXPECT_EQ(CellRect(grid, 1), (Rect{0, 500, 100, 100}));
    EXPECT_EQ(CellRect(grid, 2), (Rect{100, 500, 100, 100}));
}

TEST_F(GridLayout, CentredAlignmentCentresTheBlock) {
    GridLayoutGroup& grid = MakeGrid({0, 0, 1000, 600}, 2, {100, 100}, {50, 0}, 2);
    grid.ChildAlignment = TextAnchor::MiddleCenter;
    grid.ApplyLayout();
    // The block is 100 + 50 + 100 = 250 wide and 100 high, so it starts at (1000 - 250) / 2 = 375
    // and (600 - 100) / 2 = 250.
    EXPECT_EQ(CellRect(grid, 0), (Rect{375, 250, 100, 100}));
    EXPECT_EQ(CellRect(grid, 1), (Rect{525, 250, 100, 100}));
}

// Sizing cells to a grid's width once the layout is known, as the scenes' grid helpers do.
TEST_F(GridLayout, WidthIsReadableForSizingCells) {
    GridLayoutGroup& grid = MakeGrid({0, 0, 1000, 400}, 3, {100, 150}, {20, 0}, 3);
    const int n = grid.ConstraintCount;
    const float width = (grid.Width() - grid.Spacing.x * static_cast<float>(n - 1)) / static_cast<float>(n);
    // The right side is worked out before the assignment, so both reads of CellSize still see the
    // old 100 x 150. The width is (1000 - 40) / 3 = 320, and the height keeps the proportions: 150
    // * 3.2 = 480.
    grid.CellSize = {width, grid.CellSize.y * (width / grid.CellSize.x)};
    backend.StepFrame();
    EXPECT_FLOAT_EQ(grid.Height(), 400.f);
    // The grid keeps its height of 400 although the cells are 480 high, so the row hangs out below
    // at 400 - 480 = -80.
    EXPECT_EQ(CellRect(grid, 2), (Rect{680, -80, 320, 480}));
}

}  // namespace
