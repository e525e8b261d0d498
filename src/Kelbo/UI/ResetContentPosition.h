// Scrolls a content area back to its top when its screen is hidden.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::UI {

class ResetContentPosition : public Engine::Component {
public:
    explicit ResetContentPosition(Engine::RectTransform* content) : _content(content) {}

    void OnDisable() override {
        if (Engine::RectTransform* content = _content.Get())
            content->SetAnchoredPosition({content->AnchoredPosition().x, 0});
    }

private:
    Engine::Ref<Engine::RectTransform> _content;
};

}  // namespace Kelbo::UI
