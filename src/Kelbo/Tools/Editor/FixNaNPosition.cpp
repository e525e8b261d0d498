// Layout tool: resets anchored positions that are not a number.
#include "Kelbo/Tools/Editor/FixNaNPosition.h"

#include <cmath>

#include "engine/Core/Runtime.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Tools::Editor {

// Sweeps the loaded rectangles once per call and writes back only the damaged ones; without a
// current runtime it does nothing.
void FixNaNPosition::Initialize() {
    Engine::Runtime* runtime = Engine::Runtime::Current();
    if (!runtime) return;
    for (Engine::RectTransform* rect : runtime->FindObjectsOfType<Engine::RectTransform>(true)) {
        Engine::Vector2 position = rect->AnchoredPosition();
        if (!std::isnan(position.x) && !std::isnan(position.y)) continue;
        // Each axis is repaired separately: (NaN, 40) becomes (0, 40), so the good coordinate
        // survives.
        if (std::isnan(position.x)) position.x = 0.0f;
        if (std::isnan(position.y)) position.y = 0.0f;
        rect->SetAnchoredPosition(position);
    }
}

}  // namespace Kelbo::Tools::Editor
