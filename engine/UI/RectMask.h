// Clips its subtree to its rectangle, shrunk by the padding; hit tests outside the clip miss.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class RectMask : public Component {
public:
    // Insets from the edges: x left, y bottom, z right, w top.
    Vector4 Padding() const { return padding_; }
    void SetPadding(Vector4 p) { padding_ = p; }

    // The clip area in world (screen) space.
    Engine::Rect ClipRect() const;
    bool Contains(Vector2 screen) const;

private:
    Vector4 padding_{};
};

}  // namespace Engine
