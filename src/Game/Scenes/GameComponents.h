// The game's scene components, registered by area so that scene files can place them.
#pragma once

#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

// Every area below.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

// Visitors, their movement and animations, and the interaction base.
void RegisterVisitorComponents(Engine::ComponentRegistry& registry);
// The way graph of the streets.
void RegisterWayComponents(Engine::ComponentRegistry& registry);
// Gathering, wait, rest and inspection places and the queue.
void RegisterPlaceComponents(Engine::ComponentRegistry& registry);
// Service desks and room contents.
void RegisterDeskComponents(Engine::ComponentRegistry& registry);
// Rooms, the spawner, the building flow.
void RegisterRoomComponents(Engine::ComponentRegistry& registry);
// Departures and buses, the hourly accruals, the camera, place selectors and decor.
void RegisterDepartureComponents(Engine::ComponentRegistry& registry);
// Taps on the world and the rooms and departure points they select.
void RegisterSelectableComponents(Engine::ComponentRegistry& registry);
// The tutorial: its sequences and steps, the pointing hand, and the banner after it.
void RegisterTutorialComponents(Engine::ComponentRegistry& registry);

}  // namespace Game::Scenes
