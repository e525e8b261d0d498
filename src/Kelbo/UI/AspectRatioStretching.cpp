// Screen-ratio scaling.
#include "Kelbo/UI/AspectRatioStretching.h"

#include <cmath>
#include <optional>

#include "Kelbo/Common/Extensions/RectTransformExtensions.h"
#include "engine/Core/Application.h"
#include "engine/Core/Transform.h"

namespace Kelbo::UI {

namespace {
// Derives one scale from the screen's height-to-width ratio and applies it to the layout, while
// listed items get their height divided by it. The ratio is shared by all instances and kept until
// forgotten.
std::optional<double> g_screenRatio;
}

AspectRatioStretching::AspectRatioStretching(const std::vector<Engine::RectTransform*>& permanentItems) {
    for (Engine::RectTransform* item : permanentItems) _permanentItems.emplace_back(item);
}

double AspectRatioStretching::Round3(double value) { return std::nearbyint(value * 1000.0) / 1000.0; }

void AspectRatioStretching::ForgetScreenRatio() { g_screenRatio.reset(); }

float AspectRatioStretching::ScaleFactor() {
    if (!g_screenRatio) {
        const int width = Engine::Screen::Width();
        const int height = Engine::Screen::Height();
        // A screen without size is cached as 0 too, so the factor stays 1 until ForgetScreenRatio
        // is called.
        g_screenRatio = (width > 0 && height > 0) ? Round3(static_cast<double>(height) / width) : 0.0;
    }
    if (*g_screenRatio <= 0) return 1;
    // The reference ratio rounds to 2.333: a 1080 x 2400 screen gives 2.333 / 2.222, about 1.05,
    // and 1080 x 1920 gives about 1.312, capped at 1.2.
    const double k = Round3(ReferenceHeight / ReferenceWidth) / *g_screenRatio;
    return static_cast<float>(std::fmin(std::fmax(k, MinimumScale), MaximumScale));
}

void AspectRatioStretching::Awake() {
    const float k = ScaleFactor();
    transform().SetLocalScale({k, k, 0});
    // Dividing cancels the parent's scale: at 1.2 a height of 120 becomes 100 and still shows as
    // 120. A second pass would divide again.
    for (auto& item : _permanentItems)
        if (Engine::RectTransform* rect = item.Get())
            Kelbo::Common::Extensions::RectTransformExtensions::SetHeight(*rect, rect->Height() / k);
}

}  // namespace Kelbo::UI
