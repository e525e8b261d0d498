// A bar drawn as the fill amount of an image.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Image.h"

namespace Kelbo::Progress {

class ImageFillProgressBar : public ProgressBar {
public:
    static constexpr float AnimationTime = 0.25f;

    ImageFillProgressBar(Engine::Image* fill, bool isAnimation, bool isReverse = false)
        : ProgressBar(isReverse), _fill(fill), _isAnimation(isAnimation) {}

    // Scene data.
    void SetFill(Engine::Image* fill) { _fill = fill; }
    void SetIsAnimation(bool isAnimation) { _isAnimation = isAnimation; }
    // Reversed bars show 1 - value.
    void SetValue(float value) override;
    // The value as it stands, reversed or not.
    void ResetValue(float value) override;

    void OnDestroy() override;

private:
    Engine::Ref<Engine::Image> _fill;
    bool _isAnimation;
};

}  // namespace Kelbo::Progress
