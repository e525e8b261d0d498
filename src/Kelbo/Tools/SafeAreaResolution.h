// Fits its object's interface rectangle to the screen's safe area and keeps room at the bottom for the ads banner.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/RectTransform.h"

namespace Kelbo::Tools {

class SafeAreaResolution : public Engine::Component {
public:
    // Raised after the bottom offset changed.
    inline static Engine::Event<> OffsetChanged;

    // The banner's height: stored and applied to every live instance.
    static void SetOffset(float heightOffset);
    static float HeightOffset() { return _heightOffset; }

    void Awake() override;
    void OnDestroy() override;

private:
    void ApplyOffset();

    inline static float _heightOffset = 0.0f;

    Engine::Ref<Engine::RectTransform> _rect;
};

}  // namespace Kelbo::Tools
