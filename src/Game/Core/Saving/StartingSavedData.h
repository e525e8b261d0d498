// The save record of a new game: fresh identity, starting money and the world clock at its first hour.
#pragma once

#include <string>

#include "Game/Core/Data/GameInfoStateData.h"

namespace Game::Core::Saving {

class StartingSavedData {
public:
    static constexpr double StartMoney = 1850.0;

    // A new record on every call (its own GUID, saved now); every field not set here is zero, false or empty.
    Data::GameInfoStateData GetData() const;

    // A random (version 4) GUID as 36 characters: lower-case hexadecimal digits in groups 8-4-4-4-12.
    static std::string NewGuid();
};

}  // namespace Game::Core::Saving
