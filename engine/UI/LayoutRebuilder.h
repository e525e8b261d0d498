// Runs the layout of a subtree now instead of at the end of the frame.
#pragma once

namespace Engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Measures and lays out every active layout group and size fitter under root (root included), width
    // first, then places every rectangle of the subtree in its transform.
    static void ForceRebuildLayoutImmediate(RectTransform* root);
};

}  // namespace Engine
