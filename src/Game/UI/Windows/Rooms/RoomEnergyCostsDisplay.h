// The energy a room uses, in plain digits, following it while shown.
#pragma once

#include "Game/Core/World/Rooms/RoomEnergyCosts.h"
#include "Kelbo/Localization/Localized/Localized.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Game::UI::Windows::Rooms {

class RoomEnergyCostsDisplay : public Engine::Component {
public:
    void SetEnergyCostsDisplay(Kelbo::Localization::Localized::Localized* display) { _energyCostsDisplay = display; }
    // The costs must outlive the binding.
    void Set(Game::Core::World::Rooms::RoomEnergyCosts* energyCosts);

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnValueChanged(int value);

    Engine::Ref<Kelbo::Localization::Localized::Localized> _energyCostsDisplay;
    Game::Core::World::Rooms::RoomEnergyCosts* _energyCosts = nullptr;
    Engine::ScopedConnection<int> _valueChanged;
};

}  // namespace Game::UI::Windows::Rooms
