// Where content sits inside a rectangle: text alignment and the alignment of laid-out children.
#pragma once

namespace Engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Share of the free space placed before the content: 0, 0.5 or 1 from the left (axis 0) or from the top (axis 1).
inline float AlignmentFraction(TextAnchor anchor, int axis) {
    int i = static_cast<int>(anchor);
    return axis == 0 ? static_cast<float>(i % 3) * 0.5f : static_cast<float>(i / 3) * 0.5f;
}

}  // namespace Engine
