// What part of the street a way is; only scene data reads it.
#pragma once

namespace Game::Ways {

// Null stands for the scene's "NULL" (a name the C library takes).
enum class WayType : int { Null = 0, Full = 1, Part = 2, Begin = 3, End = 4 };

}  // namespace Game::Ways
