// The panel shown while a rewarded ad is awaited; the player may close it, which cancels the request.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::Ads::UI {

class LoadingAds : public Engine::Component {
public:
    LoadingAds(Engine::GameObject* parent, Engine::Button* closeButton) : _parent(parent), _closeButton(closeButton) {}

    // Raised after the panel was hidden, by code or by the close button.
    Engine::Event<> Closed;

    void Open();
    void Close();

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Ref<Engine::GameObject> _parent;
    Engine::Ref<Engine::Button> _closeButton;
};

}  // namespace Kelbo::Ads::UI
