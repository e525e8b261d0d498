// Grid layout arithmetic.
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

// How many cells of the given size and spacing fit in a length (at least one).
int Fitting(float length, float cell, float spacing) {
    float step = cell + spacing;
    if (step <= 0) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((length + spacing + 0.001f) / step)));
}
}  // namespace

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    const int n = static_cast<int>(RectChildren().size());
    int count = 0;
    if (axis == 0) {
        switch (constraint_) {
            case ConstraintKind::FixedColumnCount: count = constraintCount_; break;
            case ConstraintKind::FixedRowCount: count = CeilDiv(n, constraintCount_); break;
            case ConstraintKind::Flexible: count = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))); break;
        }
    } else {
        switch (constraint_) {
            case ConstraintKind::FixedColumnCount: count = CeilDiv(n, constraintCount_); break;
            case ConstraintKind::FixedRowCount: count = constraintCount_; break;
            case ConstraintKind::Flexible: {
                RectTransform* rect = rectTransform();
                float width = rect ? rect->Width() : 0;
                count = CeilDiv(n, Fitting(width - Padding().Horizontal(), cellSize_.x, spacing_.x));
                break;
            }
        }
    }
    float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    float space = axis == 0 ? spacing_.x : spacing_.y;
    float content = count > 0 ? static_cast<float>(count) * (cell + space) - space : 0;
    preferred_[axis] = content + PaddingTotal(axis);
    min_[axis] = preferred_[axis];
}

void GridLayoutGroup::CellCounts(int n, int& columns, int& rows) const {
    RectTransform* rect = rectTransform();
    Vector2 size = rect ? rect->Size() : Vector2{};
    int cx = 1, cy = 1;
    switch (constraint_) {
        case ConstraintKind::FixedColumnCount:
            cx = constraintCount_;
            cy = std::max(1, CeilDiv(n, cx));
            break;
        case ConstraintKind::FixedRowCount:
            cy = constraintCount_;
            cx = std::max(1, CeilDiv(n, cy));
            break;
        case ConstraintKind::Flexible:
            cx = Fitting(size.x - Padding().Horizontal(), cellSize_.x, spacing_.x);
            cy = Fitting(size.y - Padding().Vertical(), cellSize_.y, spacing_.y);
            break;
    }
    columns = cx;
    rows = cy;
}

void GridLayoutGroup::SetLayout(int axis) {
    auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int cx = 1, cy = 1;
    CellCounts(n, cx, cy);

    int perMain, actualX, actualY;
    if (startAxis_ == StartAxisKind::Horizontal) {
        perMain = cx;
        actualX = std::clamp(cx, 1, n);
        actualY = std::clamp(cy, 1, std::max(1, CeilDiv(n, perMain)));
    } else {
        perMain = cy;
        actualY = std::clamp(cy, 1, n);
        actualX = std::clamp(cx, 1, std::max(1, CeilDiv(n, perMain)));
    }
    // Flexible counts can be INT_MAX with zero-sized cells; the real grid is never larger than n.
    perMain = std::clamp(perMain, 1, n);

    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    const float cell = axis == 0 ? cellSize_.x : cellSize_.y;
    const float space = axis == 0 ? spacing_.x : spacing_.y;
    const int cells = axis == 0 ? actualX : actualY;
    const float start = StartOffset(axis, static_cast<float>(cells) * (cell + space) - space);

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == StartAxisKind::Horizontal) {
            x = i % perMain;
            y = i / perMain;
        } else {
            x = i / perMain;
            y = i % perMain;
        }
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        const int index = axis == 0 ? x : y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], axis, start + (cell + space) * static_cast<float>(index), cell);
    }
}

}  // namespace Engine
