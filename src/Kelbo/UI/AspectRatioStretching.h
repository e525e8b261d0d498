// Shrinks a layout made for tall phones on squarer screens (and stretches it a little on taller ones), keeping
// the on-screen height of the items that must not change.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::UI {

class AspectRatioStretching : public Engine::Component {
public:
    static constexpr double ReferenceHeight = 2560;
    static constexpr double ReferenceWidth = 1097.143;
    static constexpr float MinimumScale = 0.1f;
    static constexpr float MaximumScale = 1.2f;

    explicit AspectRatioStretching(const std::vector<Engine::RectTransform*>& permanentItems = {});

    void Awake() override;

    // k = round(reference ratio, 3) / round(screen height / width, 3), both to 3 decimals with halves to even,
    // clamped to [0.1, 1.2]; 1 on a screen without size. The screen ratio is taken once per run.
    static float ScaleFactor();
    // For a new screen size (tests, a resized desktop window): the next use measures again.
    static void ForgetScreenRatio();

    // value rounded to three decimals, halves to the even neighbour.
    static double Round3(double value);

private:
    std::vector<Engine::Ref<Engine::RectTransform>> _permanentItems;
};

}  // namespace Kelbo::UI
