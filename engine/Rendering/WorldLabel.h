// A text in the world, drawn centred on the point its object's position projects to.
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

    void AppendTo(WorldFrame& frame, const Camera& camera) const override;

private:
    std::string text_;
    Engine::Color color_ = Engine::Color::White();
    float fontSize_ = 20;
};

}  // namespace Engine
