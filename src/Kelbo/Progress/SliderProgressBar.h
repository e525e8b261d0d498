// A bar drawn by a slider, its value kept within a range.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "engine/Core/Ref.h"
#include "engine/Math/Math.h"
#include "engine/UI/Slider.h"

namespace Kelbo::Progress {

class SliderProgressBar : public ProgressBar {
public:
    static constexpr float AnimationTime = 0.2f;

    SliderProgressBar(Engine::Slider* slider, bool isAnimation, Engine::Vector2 range = {0, 1}, bool isReverse = false)
        : ProgressBar(isReverse), _slider(slider), _isAnimation(isAnimation), _range(range) {}

    void OnDestroy() override;

    // Clamped to the range, then 1 - value when reversed.
    void SetValue(float value) override;
    // The value as it stands: no range, no reversal.
    void ResetValue(float value) override;

private:
    Engine::Ref<Engine::Slider> _slider;
    bool _isAnimation;
    Engine::Vector2 _range;
};

}  // namespace Kelbo::Progress
