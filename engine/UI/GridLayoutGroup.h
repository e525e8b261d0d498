// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
#pragma once

#include "engine/UI/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxisKind { Horizontal, Vertical };
    enum class ConstraintKind { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { SetLayoutSetting(*this, cellSize_, s); }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { SetLayoutSetting(*this, spacing_, s); }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner c) { SetLayoutSetting(*this, startCorner_, c); }
    StartAxisKind StartAxis() const { return startAxis_; }
    void SetStartAxis(StartAxisKind a) { SetLayoutSetting(*this, startAxis_, a); }
    // Flexible fits as many columns as the width allows.
    ConstraintKind Constraint() const { return constraint_; }
    void SetConstraint(ConstraintKind c) { SetLayoutSetting(*this, constraint_, c); }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int n) { SetLayoutSetting(*this, constraintCount_, n < 1 ? 1 : n); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // Columns and rows the cells are laid out in for n children in the current rectangle.
    void CellCounts(int n, int& columns, int& rows) const;

    Vector2 cellSize_{100, 100};
    Vector2 spacing_{};
    Corner startCorner_ = Corner::UpperLeft;
    StartAxisKind startAxis_ = StartAxisKind::Horizontal;
    ConstraintKind constraint_ = ConstraintKind::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
