// Slider bar.
#include "Kelbo/Progress/SliderProgressBar.h"

#include "engine/Tween/Tweens.h"

namespace Kelbo::Progress {

void SliderProgressBar::OnDestroy() {
    if (_isAnimation)
        if (Engine::Slider* slider = _slider.Get()) Engine::Tweens::Kill(slider);
}

void SliderProgressBar::SetValue(float value) {
    Engine::Slider* slider = _slider.Get();
    if (!slider) return;
    float shown = value < _range.x ? _range.x : (value > _range.y ? _range.y : value);
    if (_isReverse) shown = 1 - shown;
    if (_isAnimation)
        Engine::Tweens::Value(slider, shown, AnimationTime);
    else
        slider->SetValue(shown);
}

void SliderProgressBar::ResetValue(float value) {
    Engine::Slider* slider = _slider.Get();
    if (!slider) return;
    if (_isAnimation) Engine::Tweens::Kill(slider);
    slider->SetValue(value);
}

}  // namespace Kelbo::Progress
