// Sizes its own rectangle to the preferred (or minimum) size of its layout group, or else the size its layout
// element states.
#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontal_; }
    void SetHorizontalFit(FitMode m) { SetLayoutSetting(*this, horizontal_, m); }
    FitMode VerticalFit() const { return vertical_; }
    void SetVerticalFit(FitMode m) { SetLayoutSetting(*this, vertical_, m); }
    bool Fits(int axis) const { return (axis == 0 ? horizontal_ : vertical_) != FitMode::Unconstrained; }

    // Sets the size along axis; the layout rebuild calls it before the group on the same object.
    void SetLayout(int axis);
    // The size it fits to, or a negative value when nothing states one.
    float PreferredSize(int axis) const;

private:
    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace Engine
