// Grid cell fitting.
#include "Kelbo/UI/GridLayoutCustomizingSize.h"

#include "engine/Core/GameObject.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::UI {

void GridLayoutCustomizingSize::Start() {
    Engine::GridLayoutGroup* grid = _layoutGroup.Get();
    if (!grid) return;
    Engine::RectTransform* rect = Engine::RectOf(&grid->gameObject());
    const float width = rect ? rect->Width() : 0;
    const float cell = grid->CellSize().x;
    const float spacing = grid->Spacing().x;
    int columns = 1;
    float rest = width - cell;
    // A step of zero or less would never leave the loop: one column then.
    const float step = cell + spacing;
    if (step > 0) {
        while (rest >= step) {
            ++columns;
            rest -= step;
        }
    }
    grid->SetConstraint(Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount);
    grid->SetConstraintCount(columns);
    const float side = cell + rest / static_cast<float>(columns);
    grid->SetCellSize({side, side});
}

}  // namespace Kelbo::UI
