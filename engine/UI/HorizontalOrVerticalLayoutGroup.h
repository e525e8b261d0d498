// Children in one row or one column with spacing; optionally sized by the group and stretched to fill.
#pragma once

#include "engine/UI/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { SetLayoutSetting(*this, spacing_, s); }
    // With control on an axis the group sets the children's sizes there (from their minimum, preferred and
    // flexible sizes, see LayoutElement); without it the children keep their sizes and are only placed in their
    // slots. Force-expand gives every child a flexible weight of at least 1 on that axis.
    bool ChildControlWidth() const { return controlWidth_; }
    void SetChildControlWidth(bool v) { SetLayoutSetting(*this, controlWidth_, v); }
    bool ChildControlHeight() const { return controlHeight_; }
    void SetChildControlHeight(bool v) { SetLayoutSetting(*this, controlHeight_, v); }
    bool ChildForceExpandWidth() const { return expandWidth_; }
    void SetChildForceExpandWidth(bool v) { SetLayoutSetting(*this, expandWidth_, v); }
    bool ChildForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpandHeight(bool v) { SetLayoutSetting(*this, expandHeight_, v); }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool IsMainAxis(int axis) const { return axis == (vertical_ ? 1 : 0); }
    bool Controls(int axis) const { return axis == 0 ? controlWidth_ : controlHeight_; }
    bool Expands(int axis) const { return axis == 0 ? expandWidth_ : expandHeight_; }
    float SizeOf(const RectTransform& child, int axis) const;
    Sizes SizesOf(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool controlWidth_ = false;
    bool controlHeight_ = false;
    bool expandWidth_ = false;
    bool expandHeight_ = false;
};

}  // namespace Engine
