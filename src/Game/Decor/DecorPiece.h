// One piece of a place's decor: shows the look of a level, or the preview of it while the place is selected.
#pragma once

#include "engine/Core/Component.h"

namespace Game::Decor {

class DecorPiece : public Engine::Component {
public:
    virtual void SetLevel(bool isSelect, int level) = 0;
};

}  // namespace Game::Decor
