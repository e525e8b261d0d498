// A bar drawn by a rectangular mask whose right inset hides the part not reached.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "engine/Core/Ref.h"
#include "engine/Tween/Tween.h"
#include "engine/UI/RectMask.h"

namespace Kelbo::Progress {

class RectMaskProgressBar : public ProgressBar {
public:
    static constexpr float AnimationTime = 0.25f;

    RectMaskProgressBar(Engine::RectMask* rectMask, bool isAnimation, bool isReverse = false)
        : ProgressBar(isReverse), _rectMask(rectMask), _isAnimation(isAnimation) {}

    // The mask rectangle's width, read once.
    void Awake() override;
    void OnDestroy() override;

    // Right inset = width - width x value (1 - value when reversed).
    void SetValue(float value) override;
    // The same, never reversed, at once.
    void ResetValue(float value) override;

private:
    Engine::Ref<Engine::RectMask> _rectMask;
    bool _isAnimation;
    float _width = 0;
    Engine::Tween _tween;
};

}  // namespace Kelbo::Progress
