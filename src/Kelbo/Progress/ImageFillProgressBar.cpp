// Image fill bar.
#include "Kelbo/Progress/ImageFillProgressBar.h"

#include "engine/Tween/Tweens.h"

namespace Kelbo::Progress {

void ImageFillProgressBar::SetValue(float value) {
    Engine::Image* fill = _fill.Get();
    if (!fill) return;
    const float shown = _isReverse ? 1 - value : value;
    if (_isAnimation)
        Engine::Tweens::FillAmount(fill, shown, AnimationTime);
    else
        fill->SetFillAmount(shown);
}

void ImageFillProgressBar::ResetValue(float value) {
    Engine::Image* fill = _fill.Get();
    if (!fill) return;
    // A fill tween still running would go on writing over the amount set next, so it is stopped
    // first.
    if (_isAnimation) Engine::Tweens::Kill(fill);
    fill->SetFillAmount(value);
}

void ImageFillProgressBar::OnDestroy() {
    // The tween is started on the image rather than on this bar, so it is stopped here through the
    // image.
    if (_isAnimation)
        if (Engine::Image* fill = _fill.Get()) Engine::Tweens::Kill(fill);
}

}  // namespace Kelbo::Progress
