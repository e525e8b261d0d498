// A bar drawn in the world as a box whose length follows the value, filling from its left end.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/Rendering/BoxShape.h"

namespace Kelbo::Progress {

class BoxProgressBar : public ProgressBar {
public:
    BoxProgressBar() = default;
    explicit BoxProgressBar(Engine::BoxShape* fill, bool isReverse = false) : ProgressBar(isReverse) { SetFill(fill); }

    // Scene data: the box drawn as the full bar; its size and centre when the bar first shows a value are the bar
    // at value 1 (read then, so the box's own fields may be bound after this one).
    void SetFill(Engine::BoxShape* fill);
    void SetIsReverse(bool isReverse) { _isReverse = isReverse; }
    Engine::BoxShape* Fill() const { return _fill.Get(); }
    float Shown() const { return _shown; }

    // Clamped to 0..1, then 1 - value when reversed.
    void SetValue(float value) override;
    // The value as it stands, clamped.
    void ResetValue(float value) override;

private:
    void Show(float value);

    Engine::Ref<Engine::BoxShape> _fill;
    Engine::Vector3 _fullSize{1, 1, 1};
    Engine::Vector3 _fullCenter{0, 0, 0};
    bool _hasFull = false;
    float _shown = 1;
};

}  // namespace Kelbo::Progress
