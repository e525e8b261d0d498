// One-value setters on interface rectangles (insets, height, anchored X/Y) and on the alpha of pictures.
#pragma once

namespace Engine {
class RectTransform;
class Graphic;
class SpriteRenderer;
}

namespace Kelbo::Common::Extensions {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    // Vertical part of the upper-right offset = -top.
    static void SetTop(Engine::RectTransform& rect, float top);
    // Vertical part of the lower-left offset = bottom.
    static void SetBottom(Engine::RectTransform& rect, float bottom);
    // Resizes to (current width, height); the pivot stays where it is.
    static void SetHeight(Engine::RectTransform& rect, float height);
    // Horizontal part of the anchored position.
    static void SetPosX(Engine::RectTransform& rect, float x);

    // Vertical part of the anchored position.
    static void SetAnchoredY(Engine::RectTransform& rect, float y);
    // Colour alpha of an interface picture or text, or of a scene picture; the other channels are kept.
    static void SetAlpha(Engine::Graphic& graphic, float alpha);
    static void SetAlpha(Engine::SpriteRenderer& renderer, float alpha);
};

}  // namespace Kelbo::Common::Extensions
