// Root of an interface tree drawn over the screen. Its rectangle is the screen divided by the scale factor,
// which follows the reference resolution (blending the width and height ratios in log space by
// MatchWidthOrHeight). World coordinates under a canvas are screen pixels, origin at the lower left.
// Drawing and hit testing go by layers: every root canvas is one, and so is every nested canvas that overrides
// sorting (a pop-up over its window); the rest of a nested canvas belongs to the layer above it. Layers are drawn
// by sorting order, lowest first; equal orders keep hierarchy order (roots in scene order, a nested layer after
// the layer it sits in). A nested layer still takes the group alpha, raycast blocking and rect-mask clipping of
// the objects above it.
// A canvas lays out its tree only when something in it changed (rectangles, children, activity, components,
// layout settings) or the screen did: once after the frame's late update, and before hit tests and drawing
// when a change came after that. An unchanged canvas is not laid out at all.
#pragma once

#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Transform.h"
#include "engine/Math/Math.h"

namespace Engine {

class RectTransform;

class Canvas : public Component, private HierarchyListener {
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
    // A nested canvas with its own sorting order is a layer of its own; without, it draws with its parent.
    bool OverrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v) { overrideSorting_ = v; }
    // A root canvas, or a nested one that overrides sorting.
    bool IsLayer() const { return overrideSorting_ || IsRootCanvas(); }

    float ScaleFactor() const;
    RectTransform* rectTransform() const;
    // True unless an ancestor has a canvas too (a nested canvas is laid out as part of its root).
    bool IsRootCanvas() const;

    // Fits the root rectangle to the screen and lays out and places the whole tree, when anything in it or the
    // screen changed since the last time; otherwise nothing.
    void UpdateLayout();
    // Makes the next UpdateLayout lay the tree out.
    void SetLayoutDirty() { dirty_ = true; }
    // Whether the next UpdateLayout would lay the tree out.
    bool IsLayoutDirty() const;
    // How many times the tree was laid out (for tests and diagnostics).
    int LayoutPassCount() const { return layoutPasses_; }
    // UpdateLayout on every active root canvas.
    static void ForceUpdateCanvases();
    // Active root canvases of the loaded scenes in drawing order, bottom first.
    static std::vector<Canvas*> ActiveCanvases();
    // Every active layer (root canvases and nested canvases that override sorting) in drawing order, bottom first.
    static std::vector<Canvas*> Layers();
    // Whether o carries a nested layer: walks of a layer's tree leave such a subtree to the layer itself.
    static bool StartsNestedLayer(const GameObject& o);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHierarchyChanged() override;
    // The screen, or the root's own scale and turn set from outside, differ from what the last layout fitted.
    bool ScreenChanged(float scale) const;

    Vector2 referenceResolution_{1080, 1920};
    float match_ = 0;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    int hook_ = 0;
    bool dirty_ = true;
    bool layingOut_ = false;  // the tree's own writes during a layout change nothing further
    int layoutPasses_ = 0;
    // The screen the last layout fitted.
    int laidOutWidth_ = -1;
    int laidOutHeight_ = -1;
    float laidOutScale_ = 0;
};

}  // namespace Engine
