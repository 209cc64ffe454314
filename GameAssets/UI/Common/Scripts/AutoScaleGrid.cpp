/*
 * Waits for the end of the first frame, then sets the grid's cell size once from its measured
 * width; later size changes are not followed.
 */
#include "GameAssets/UI/Common/Scripts/AutoScaleGrid.h"

#include "Engine/Core/GameObject.h"
#include "Engine/UI/GridLayoutGroup.h"

void AutoScaleGrid::SetSceneRefs(const SceneRefs& refs) {
    _layout = refs.Layout;
    _maxHeight = refs.MaxHeight;
}

void AutoScaleGrid::Start() {
    StartCoroutine(ScaleGrid());
}

engine::Routine AutoScaleGrid::ScaleGrid() {
    co_await engine::WaitForEndOfFrame{};
    engine::GridLayoutGroup* layout = _layout.Get();
    if (layout == nullptr) co_return;
    const int columns = layout->ConstraintCount;
    if (columns <= 0) co_return;
    const float width = layout->Width();
    const engine::Vec2 designed = layout->CellSize;
    // Spacing lies only between columns: width 320, spacing 10 and 3 columns give (320 - 20) / 3 =
    // 100.
    const float cellWidth =
        (width - layout->Spacing.x * static_cast<float>(columns - 1)) / static_cast<float>(columns);
    // Either the full layout height or the designed proportions: a 50 by 80 cell widened to 100
    // becomes 160 high. A designed width of 0 keeps the designed height.
    const float cellHeight = _maxHeight
                                 ? layout->Height()
                                 : (designed.x != 0.f ? designed.y * (cellWidth / designed.x) : designed.y);
    layout->CellSize = engine::Vec2(cellWidth, cellHeight);
}
