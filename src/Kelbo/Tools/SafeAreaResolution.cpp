// Safe-area layout with a bottom offset for the ads banner.
#include "Kelbo/Tools/SafeAreaResolution.h"

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/System/Log.h"

namespace Kelbo::Tools {

void SafeAreaResolution::SetOffset(float heightOffset) {
    _heightOffset = heightOffset;
    OffsetChanged.Raise();
}

void SafeAreaResolution::Awake() {
    _rect = Engine::RectOf(&gameObject());
    if (!_rect) Engine::Log::Warning("SafeAreaResolution on '", gameObject().Name(), "' has no interface rectangle");
    const Engine::Rect area = Engine::Screen::SafeArea();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    if (_rect && width > 0.0f && height > 0.0f) {
        const float left = area.x / width;
        const float right = (area.x + area.width) / width;
        // A left notch wider than the right margin widens the right margin to match, keeping the layout centred.
        _rect->SetAnchors({left, area.y / height}, {1.0f - right < left ? 1.0f - left : right, (area.y + area.height) / height});
    }
    OffsetChanged.Add(this, &SafeAreaResolution::ApplyOffset);
    ApplyOffset();
}

void SafeAreaResolution::OnDestroy() { OffsetChanged.Remove(this, &SafeAreaResolution::ApplyOffset); }

void SafeAreaResolution::ApplyOffset() {
    if (Engine::RectTransform* rect = _rect.Get()) rect->SetOffsetMin({rect->OffsetMin().x, _heightOffset});
}

}  // namespace Kelbo::Tools
