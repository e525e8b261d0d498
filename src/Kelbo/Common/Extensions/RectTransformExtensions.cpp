// Rectangle and alpha setters.
#include "Kelbo/Common/Extensions/RectTransformExtensions.h"

#include "engine/UI/Graphic.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteRenderer.h"

namespace Kelbo::Common::Extensions {

void RectTransformExtensions::SetTop(Engine::RectTransform& rect, float top) {
    Engine::Vector2 offset = rect.OffsetMax();
    rect.SetOffsetMax({offset.x, -top});
}

void RectTransformExtensions::SetBottom(Engine::RectTransform& rect, float bottom) {
    Engine::Vector2 offset = rect.OffsetMin();
    rect.SetOffsetMin({offset.x, bottom});
}

void RectTransformExtensions::SetHeight(Engine::RectTransform& rect, float height) {
    const Engine::Vector2 size = rect.Size();
    const Engine::Vector2 change{0, height - size.y};
    const Engine::Vector2 pivot = rect.Pivot();
    // The corners move apart around the pivot, in proportion to which side of it they are on.
    Engine::Vector2 offsetMin = rect.OffsetMin();
    Engine::Vector2 offsetMax = rect.OffsetMax();
    offsetMin -= Engine::Vector2{change.x * pivot.x, change.y * pivot.y};
    offsetMax += Engine::Vector2{change.x * (1 - pivot.x), change.y * (1 - pivot.y)};
    rect.SetOffsetMin(offsetMin);
    rect.SetOffsetMax(offsetMax);
}

void RectTransformExtensions::SetPosX(Engine::RectTransform& rect, float x) {
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void RectTransformExtensions::SetAnchoredY(Engine::RectTransform& rect, float y) {
    rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void RectTransformExtensions::SetAlpha(Engine::Graphic& graphic, float alpha) {
    Engine::Color color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

void RectTransformExtensions::SetAlpha(Engine::SpriteRenderer& renderer, float alpha) {
    Engine::Color color = renderer.Color();
    color.a = alpha;
    renderer.SetColor(color);
}

}  // namespace Kelbo::Common::Extensions
