// Clip area of a rect mask.
#include "engine/UI/RectMask.h"

#include <algorithm>

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

// Maps the corners of the padded rectangle to world space and returns their upright bounds, so a
// rotated mask clips to a box larger than itself.
Engine::Rect RectMask::ClipRect() const {
    RectTransform* rect = RectOf(&gameObject());
    if (!rect) return {};
    rect->SyncChain();
    Engine::Rect r = rect->Rect();
    float x0 = r.x + padding_.x, y0 = r.y + padding_.y;
    float x1 = r.XMax() - padding_.z, y1 = r.YMax() - padding_.w;
    // Padding wider than the rectangle would give a negative size; the area collapses to zero
    // width at the left inset instead, and likewise to zero height at the bottom one.
    if (x1 < x0) x1 = x0;
    if (y1 < y0) y1 = y0;
    const Transform& t = rect->transform();
    Vector3 c[4] = {t.TransformPoint({x0, y0, 0}), t.TransformPoint({x0, y1, 0}), t.TransformPoint({x1, y1, 0}),
                    t.TransformPoint({x1, y0, 0})};
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (const Vector3& p : c) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Engine::Rect{minX, minY, maxX - minX, maxY - minY};
}

bool RectMask::Contains(Vector2 screen) const { return ClipRect().Contains(screen); }

}  // namespace Engine
