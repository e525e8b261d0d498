// The scenes the station executable registers by build index, the world systems they need, and the figures its run
// summary reports.
#pragma once

#include <memory>
#include <string>

#include "engine/Core/Runtime.h"
#include "engine/Navigation/NavigationSystem.h"
#include "engine/Resources/Json.h"
#include "engine/Scenes/ComponentRegistry.h"

namespace Station {

// The components a station scene file may declare.
std::shared_ptr<Engine::ComponentRegistry> MakeSceneRegistry();

// Build index 0: preload, which builds the game state and hands over; build index 1: the game, built from the
// station's layout, its interface and their links under data/Scenes/. The files are read here, so a broken one stops
// the start at once; a fault in their objects or the navigation floors stops the run when the game scene loads.
void RegisterScenes(Engine::Runtime& runtime);

// Adds the world systems a runtime of the game has (navigation); the runtime owns and steps them.
void AddWorldSystems(Engine::Runtime& runtime);

// What the run knows when it quits (merged into the headless run's final JSON line).
Engine::Json Summary(Engine::Runtime& runtime);

// Empty unless the quit save was not written; then a message naming the file.
std::string QuitSaveFailure();

}  // namespace Station
