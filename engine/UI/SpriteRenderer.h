// A picture drawn in the scene (not in the interface tree): sprite, tint and its own material.
#pragma once

#include <string>
#include <utility>

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"
#include "engine/UI/Material.h"

namespace Engine {

class SpriteRenderer : public Component {
public:
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    Engine::Color Color() const { return color_; }
    void SetColor(Engine::Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // This renderer's own material.
    Engine::Material& Material() { return material_; }
    const Engine::Material& Material() const { return material_; }

private:
    std::string sprite_;
    Engine::Color color_ = Engine::Color::White();
    int sortingOrder_ = 0;
    Engine::Material material_;
};

}  // namespace Engine
