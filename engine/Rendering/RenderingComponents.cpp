// Field names are the lowerCamel forms of the getters.
#include "engine/Rendering/RenderingComponents.h"

#include "engine/Rendering/BoxShape.h"
#include "engine/Rendering/FigureShape.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Rendering/PolygonShape.h"
#include "engine/Rendering/WorldLabel.h"

namespace Engine {

// Binds the type and field names used in scene files to component classes and their setters.
// Loaded values pass through the same setters as game code, so a negative particle count becomes 0
// and new polygon points are triangulated at once. The strings are part of the scene format, so
// renaming one breaks scenes that use it.
void RegisterRenderingComponents(ComponentRegistry& r) {
    r.Register<BoxShape>("BoxShape")
        .Field("center", &BoxShape::SetCenter)
        .Field("size", &BoxShape::SetSize)
        .Field("color", &BoxShape::SetColor);

    r.Register<PolygonShape>("PolygonShape")
        .Field("points",
               [](PolygonShape& shape, const FieldReader& f) {
                   auto points = f.Read<std::vector<Vector2>>();
                   // Fewer than three points enclose no area, so a list of two is reported as an
                   // error in the scene while three is the smallest accepted outline.
                   if (points.size() < 3) f.Fail("an outline needs at least three points");
                   shape.SetPoints(std::move(points));
               })
        .Field("color", &PolygonShape::SetColor);

    r.Register<FigureShape>("FigureShape")
        .Field("color", &FigureShape::SetColor)
        .Field("height", &FigureShape::SetHeight);

    r.Register<WorldLabel>("WorldLabel")
        .Field("text", &WorldLabel::SetText)
        .Field("color", &WorldLabel::SetColor)
        .Field("fontSize", &WorldLabel::SetFontSize)
        .Field("icon", &WorldLabel::SetIcon);

    r.Register<ParticleEffect>("ParticleEffect")
        .Field("color", &ParticleEffect::SetColor)
        .Field("count", &ParticleEffect::SetCount)
        .Field("duration", &ParticleEffect::SetDuration)
        .Field("speed", &ParticleEffect::SetSpeed);
}

}  // namespace Engine
