// An empty scene singleton of the game scene; nothing reads it.
#pragma once

#include "Kelbo/Common/SingletonBehaviour.h"

namespace Game::GameContainer {

class Container : public Kelbo::Common::SingletonBehaviour<Container> {};

}  // namespace Game::GameContainer
