// A service flow (visitors served per time) as a short number; shown only for a flow that has places.
#pragma once

#include "Game/Core/World/Rooms/Service/ServiceFlow.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::Rooms {

class FlowDisplay : public Engine::Component {
public:
    void SetFlowDisplay(Kelbo::Localization::Localized::Localized* display) { _flowDisplay = display; }
    // The flow must outlive the binding.
    FlowDisplay& Set(Game::Core::World::Rooms::Service::ServiceFlow* flow);
    bool IsExist() const { return _flow && _flow->IsExist(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(double value);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _flowDisplay;
    Game::Core::World::Rooms::Service::ServiceFlow* _flow = nullptr;
    Engine::ScopedConnection<double> _valueChanged;
};

}  // namespace Game::UI::Windows::Rooms
