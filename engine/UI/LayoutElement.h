// Per-child layout wishes: a preferred width or height, or being left out of its parent's layout.
#pragma once

#include "engine/Core/Component.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

class LayoutElement : public Component {
public:
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool v) { SetLayoutSetting(*this, ignoreLayout_, v); }
    // Negative means not set: the child's own size counts.
    float PreferredWidth() const { return preferredWidth_; }
    void SetPreferredWidth(float v) { SetLayoutSetting(*this, preferredWidth_, v); }
    float PreferredHeight() const { return preferredHeight_; }
    void SetPreferredHeight(float v) { SetLayoutSetting(*this, preferredHeight_, v); }

private:
    bool ignoreLayout_ = false;
    float preferredWidth_ = -1;
    float preferredHeight_ = -1;
};

}  // namespace Engine
