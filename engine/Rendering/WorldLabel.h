// A text in the world, drawn centred on the point its object's position projects to, with an optional icon
// before it ("lock" on a closed room, "coffee" on the cafe) drawn as a glyph of the icon font.
#pragma once

#include <string>
#include <utility>

#include "engine/Math/Math.h"
#include "engine/Rendering/WorldDrawable.h"

namespace Engine {

class WorldLabel : public WorldDrawable {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    // In pixels of the screen.
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { fontSize_ = size; }
    // An icon name as IconGlyph takes it; empty or unknown: none.
    const std::string& Icon() const { return icon_; }
    void SetIcon(std::string name) { icon_ = std::move(name); }

    void AppendTo(WorldFrame& frame, const Camera& camera) const override;

private:
    std::string text_;
    Engine::Color color_ = Engine::Color::White();
    float fontSize_ = 20;
    std::string icon_;
};

}  // namespace Engine
