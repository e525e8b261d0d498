// The heads-up display's counters, the missions, achievements and visitor kinds windows, as the interface file
// declares them.
#pragma once

#include <vector>

#include "Game/Acruals/ProfitAccrual.h"
#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Game::Scenes {

void RegisterHudComponents(Engine::ComponentRegistry& registry);

// The components under the roots that the initializer's immediate pass initialises, in file order (depth first).
std::vector<Engine::Component*> InitiationComponents(const std::vector<Engine::GameObject*>& roots);

// The interface file cannot refer to the world's objects: the hourly pop-outs under these roots that have no
// accrual of their own are given the world's.
void JoinHourlyPopOuts(const std::vector<Engine::GameObject*>& roots, Game::Acruals::ProfitAccrual* accrual);

}  // namespace Game::Scenes
