// Rect mask bar.
#include "Kelbo/Progress/RectMaskProgressBar.h"

#include "engine/Core/GameObject.h"
#include "engine/Tween/Tweens.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Progress {

void RectMaskProgressBar::Awake() {
    // Both setters scale by this width. While it is still 0, every inset comes out as 0 and the
    // mask hides nothing.
    if (Engine::RectMask* mask = _rectMask.Get())
        if (Engine::RectTransform* rect = Engine::RectOf(&mask->gameObject())) _width = rect->Width();
}

void RectMaskProgressBar::OnDestroy() {
    if (_isAnimation) _tween.Kill();
}

void RectMaskProgressBar::SetValue(float value) {
    Engine::RectMask* mask = _rectMask.Get();
    if (!mask) return;
    // Width 200 and value 0.25 give an inset of 150, leaving 50 visible; reversed, the inset is
    // 50.
    const float right = _width - _width * (_isReverse ? 1 - value : value);
    const Engine::Vector4 padding{0, 0, right, 0};
    if (_isAnimation) {
        // Without this the earlier tween could keep changing the same padding alongside the new
        // one.
        _tween.Kill();
        _tween = Engine::Tweens::Padding(mask, padding, AnimationTime);
    } else {
        mask->SetPadding(padding);
    }
}

void RectMaskProgressBar::ResetValue(float value) {
    Engine::RectMask* mask = _rectMask.Get();
    if (!mask) return;
    if (_isAnimation) _tween.Kill();
    mask->SetPadding({0, 0, _width - _width * value, 0});
}

}  // namespace Kelbo::Progress
