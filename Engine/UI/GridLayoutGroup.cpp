/*
 * Arranges child elements in rows of equal cells, filled from left to right and then downward.
 * ColumnCount sets the row length, which PreferredSize uses to report the space needed and
 * ApplyLayout to write anchors, size and position into the children. Both count children through
 * TakesPart, so measured and placed cells agree.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool TakesPart(const GameObject& child) {
    // An inactive child leaves no gap. The RectTransform test is also what lets ApplyLayout
    // dereference that component without a check.
    return child.ActiveSelf() && child.GetComponent<RectTransform>();
}
}  // namespace

Rect GridLayoutGroup::OwnRect() const {
    return RectTransform::CanvasRectOf(gameObject());
}
float GridLayoutGroup::Width() const {
    return OwnRect().Width;
}
float GridLayoutGroup::Height() const {
    return OwnRect().Height;
}

int GridLayoutGroup::LaidOutChildCount() const {
    const auto& children = gameObject().Children();
    return static_cast<int>(std::count_if(children.begin(), children.end(),
                                          [](const GameObject* child) { return TakesPart(*child); }));
}

int GridLayoutGroup::ColumnCount() const {
    if (Constraint == GridConstraint::FixedColumnCount) return std::max(ConstraintCount, 1);
    const float available = Width() - Padding.Left - Padding.Right;
    const float step = CellSize.x + Spacing.x;
    // n cells need n - 1 gaps, so one extra spacing makes the division exact: 320 available with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The 0.001 saves a column that fits exactly
    // from being lost to float rounding.
    const int fit = step > 0.f ? static_cast<int>(std::floor((available + Spacing.x) / step + 0.001f)) : 1;
    return std::max(fit, 1);
}

Vec2 GridLayoutGroup::PreferredSize() const {
    const int count = LaidOutChildCount();
    const int columns = std::min(ColumnCount(), std::max(count, 1));
    // Rounds up, so a part-filled row counts: 7 children in 3 columns give 9 / 3 = 3 rows. With no
    // children the size is just the padding.
    const int rows = count > 0 ? (count + ColumnCount() - 1) / ColumnCount() : 0;
    const auto span = [](int n, float cell, float spacing) {
        return n > 0 ? static_cast<float>(n) * cell + static_cast<float>(n - 1) * spacing : 0.f;
    };
    return {Padding.Left + Padding.Right + span(count > 0 ? columns : 0, CellSize.x, Spacing.x),
            Padding.Top + Padding.Bottom + span(rows, CellSize.y, Spacing.y)};
}

void GridLayoutGroup::ApplyLayout() {
    const Rect own = OwnRect();
    const int columns = ColumnCount();
    const int count = LaidOutChildCount();
    // With fewer children than columns, the block is as wide as the cells in use, so alignment
    // centres 2 cells as 2 and not as a full row.
    const int usedColumns = std::min(columns, std::max(count, 1));
    const int rows = (count + columns - 1) / columns;
    const Vec2 block{
        static_cast<float>(usedColumns) * CellSize.x + static_cast<float>(usedColumns - 1) * Spacing.x,
        static_cast<float>(rows) * CellSize.y + static_cast<float>(std::max(rows - 1, 0)) * Spacing.y};
    // This goes negative when the cells outgrow the grid; the alignment then decides which side
    // they spill over, and a centred block spills equally on both.
    const Vec2 free{own.Width - Padding.Left - Padding.Right - block.x,
                    own.Height - Padding.Top - Padding.Bottom - block.y};
    const Vec2 alignment = AnchorFraction(ChildAlignment);
    // Offsets from the grid's upper left corner, y measured downward.
    const float left = Padding.Left + free.x * alignment.x;
    // The fraction counts upward while top counts downward: 1 puts the block against the top
    // padding, 0 against the bottom one.
    const float top = Padding.Top + free.y * (1.f - alignment.y);

    int index = 0;
    for (GameObject* child : gameObject().Children()) {
        if (!TakesPart(*child)) continue;
        RectTransform& rect = *child->GetComponent<RectTransform>();
        // Index 4 in 3 columns lands in column 1, row 1. Skipped children do not advance the
        // index.
        const int column = index % columns;
        const int row = index / columns;
        ++index;
        rect.AnchorMin = {0.f, 1.f};
        rect.AnchorMax = {0.f, 1.f};
        rect.SizeDelta = CellSize;
        // Anchored positions grow upward, hence the minus sign. For a centred pivot in a 100 by 40
        // cell, the step below adds (50, -20).
        const Vec2 cellCorner{left + static_cast<float>(column) * (CellSize.x + Spacing.x),
                              -(top + static_cast<float>(row) * (CellSize.y + Spacing.y))};
        // The anchor is the grid's upper left corner; place the child's pivot inside its cell.
        rect.AnchoredPosition =
            cellCorner + Vec2{rect.Pivot.x * CellSize.x, (rect.Pivot.y - 1.f) * CellSize.y};
    }
}

void GridLayoutGroup::OnEnable() {
    GetWorld().Service<UiSystem>().Register(*this);
}

void GridLayoutGroup::OnDisable() {
    // The system is looked up and tested here, so disabling does nothing more if it cannot be
    // found.
    if (auto* ui = GetWorld().FindService<UiSystem>()) ui->Unregister(*this);
}

}  // namespace engine
