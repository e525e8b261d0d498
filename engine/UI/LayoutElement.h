// Per-child layout wishes, read by the layout group above it: the minimum, preferred and flexible width and
// height, or being left out of its parent's layout. A group that controls a child's size gives it at least
// its minimum, then grows it towards its preferred size as room allows, then shares what is left among the
// children by their flexible sizes (relative weights).
#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { SetLayoutSetting(*this, ignoreLayout_, v); }
    // Negative means not set.
    float MinWidth() const { return minWidth_; }
    void SetMinWidth(float v) { SetLayoutSetting(*this, minWidth_, v); }
    float MinHeight() const { return minHeight_; }
    void SetMinHeight(float v) { SetLayoutSetting(*this, minHeight_, v); }
    // Negative means not set: the child's own size counts.
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) { SetLayoutSetting(*this, preferredWidth_, v); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { SetLayoutSetting(*this, preferredHeight_, v); }
    // Negative means not set (no share of the spare room, unless the group forces children to expand).
    float FlexibleWidth() const { return flexibleWidth_; }
    void SetFlexibleWidth(float v) { SetLayoutSetting(*this, flexibleWidth_, v); }
    float FlexibleHeight() const { return flexibleHeight_; }
    void SetFlexibleHeight(float v) { SetLayoutSetting(*this, flexibleHeight_, v); }

    float Min(int axis) const { return axis == 0 ? minWidth_ : minHeight_; }
    float Preferred(int axis) const { return axis == 0 ? preferredWidth_ : preferredHeight_; }
    float Flexible(int axis) const { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }

private:
    bool ignoreLayout_ = false;
    float minWidth_ = -1;
    float minHeight_ = -1;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
    float flexibleWidth_ = -1;
    float flexibleHeight_ = -1;
};

}  // namespace Engine
