// The scenes the station executable registers by build index, and the figures its run summary reports.
#pragma once

#include <string>

#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"

namespace Station {

// Build index 0: preload, which builds the game state and hands over; build index 1: the game.
void RegisterScenes(Engine::Runtime& runtime);

// What the run knows when it quits (merged into the headless run's final JSON line).
Engine::Json Summary(Engine::Runtime& runtime);

// Empty unless the quit save was not written; then a message naming the file.
std::string QuitSaveFailure();

}  // namespace Station
