// Fits square cells of a grid to its width: as many columns as fit, the rest of the row shared among them.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/GridLayoutGroup.h"

namespace Kelbo::UI {

class GridLayoutCustomizingSize : public Engine::Component {
public:
    explicit GridLayoutCustomizingSize(Engine::GridLayoutGroup* layoutGroup) : _layoutGroup(layoutGroup) {}

    void Start() override;

private:
    Engine::Ref<Engine::GridLayoutGroup> _layoutGroup;
};

}  // namespace Kelbo::UI
