#pragma once

#include "Engine/Core/Component.h"
#include "Engine/UI/Rect.h"
#include "Engine/UI/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float Left = 0.f;
    float Right = 0.f;
    float Top = 0.f;
    float Bottom = 0.f;
};

enum class GridConstraint {
    // As many columns as fit the grid's width.
    Flexible,
    FixedColumnCount
};

// Places the active children that have a RectTransform in cells of CellSize, left to right and then
// downward from the upper left corner, ConstraintCount to a row. The block of cells sits in the padded
// rectangle by ChildAlignment. Children are placed every frame before pointer events and after the GUI pass
// (and whenever ApplyLayout is called), so sizes read in a frame's updates are those of the last layout.
class GridLayoutGroup : public Component {
public:
    Vec2 CellSize{100.f, 100.f};
    Vec2 Spacing{0.f, 0.f};
    GridConstraint Constraint = GridConstraint::FixedColumnCount;
    int ConstraintCount = 2;
    RectOffset Padding;
    TextAnchor ChildAlignment = TextAnchor::UpperLeft;

    int ColumnCount() const;
    int LaidOutChildCount() const;
    // The width and height the cells need, padding included.
    Vec2 PreferredSize() const;
    // The grid's own rectangle size in canvas units.
    float Width() const;
    float Height() const;

    void ApplyLayout();

    void OnEnable() override;
    void OnDisable() override;

private:
    Rect OwnRect() const;
};

}  // namespace engine
