// Base of everything drawn in the interface: a colour and whether hit tests can land on it.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class RectTransform;

class Graphic : public Component {
public:
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    // The colour's alpha alone; the colour's other channels are kept.
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    // A graphic with this off is skipped by hit tests (text over a button, decoration).
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // Colour alpha times the alpha of the groups above: what the renderer draws.
    float DrawnAlpha() const;

private:
    Engine::Color color_ = Engine::Color::White();
    bool raycastTarget_ = true;
};

}  // namespace Engine
