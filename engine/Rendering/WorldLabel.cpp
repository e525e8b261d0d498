// A label is one item at its point's depth, so nearer shapes cover it.
#include "engine/Rendering/WorldLabel.h"

#include "engine/Core/Transform.h"
#include "engine/Rendering/IconGlyphs.h"
#include "engine/Rendering/WorldFrame.h"

namespace Engine {

void WorldLabel::AppendTo(WorldFrame& frame, const Camera&) const {
    std::string glyph = IconGlyphUtf8(icon_);
    if ((text_.empty() && glyph.empty()) || color_.a <= 0) return;
    const Vector3 p = frame.Project(transform().Position());
    if (!frame.InDepthRange(p.z)) return;
    frame.AddLabel(p.z, {{p.x, p.y}, text_, color_, fontSize_, std::move(glyph)});
}

}  // namespace Engine
