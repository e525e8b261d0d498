// A bar drawn as an arc by the material of a scene picture: the float "_Arc2" holds the arc in degrees.
#pragma once

#include "Kelbo/Progress/ProgressBar.h"
#include "engine/Core/Ref.h"
#include "engine/UI/SpriteRenderer.h"

namespace Kelbo::Progress {

class RadialFillProgressBar : public ProgressBar {
public:
    static constexpr const char* ArcProperty = "_Arc2";

    explicit RadialFillProgressBar(Engine::SpriteRenderer* renderer) : _renderer(renderer) {}

    // value x 360 degrees (never reversed).
    void SetValue(float value) override {
        if (Engine::SpriteRenderer* renderer = _renderer.Get()) renderer->Material().SetFloat(ArcProperty, value * 360);
    }
    // The full circle, whatever the value.
    void ResetValue(float) override {
        if (Engine::SpriteRenderer* renderer = _renderer.Get()) renderer->Material().SetFloat(ArcProperty, 360);
    }

private:
    Engine::Ref<Engine::SpriteRenderer> _renderer;
};

}  // namespace Kelbo::Progress
