// Root of an interface tree drawn over the screen. Its rectangle is the screen divided by the scale factor,
// which follows the reference resolution (blending the width and height ratios in log space by
// MatchWidthOrHeight). World coordinates under a canvas are screen pixels, origin at the lower left.
// Every canvas lays out its tree after the frame's late update; hit tests and the renderer update first too.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class RectTransform;

class Canvas : public Component {
public:
    // Zero on either axis: one unit is one pixel.
    Vector2 ReferenceResolution() const { return referenceResolution_; }
    void SetReferenceResolution(Vector2 r) { referenceResolution_ = r; }
    // 0 follows the width ratio, 1 the height ratio.
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    // Canvases with a higher order are drawn and hit over lower ones; equal orders keep scene order.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    float ScaleFactor() const;
    RectTransform* rectTransform() const;
    // True unless an ancestor has a canvas too (a nested canvas is laid out as part of its root).
    bool IsRootCanvas() const;

    // Fits the root rectangle to the screen and lays out and places the whole tree.
    void UpdateLayout();
    // UpdateLayout on every active root canvas.
    static void ForceUpdateCanvases();
    // Active root canvases of the loaded scenes in drawing order, bottom first.
    static std::vector<Canvas*> ActiveCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector2 referenceResolution_{1080, 1920};
    float match_ = 0;
    int sortingOrder_ = 0;
    int hook_ = 0;
};

}  // namespace Engine
