// Swapping the two looks.
#include "Game/Decor/StaticDecorPiece.h"

#include "engine/Core/GameObject.h"

namespace Game::Decor {

void StaticDecorPiece::SetLevel(bool isSelect, int /*level*/) {
    if (_dynamic) _dynamic->SetActive(isSelect);
    if (_static) _static->SetActive(!isSelect);
}

}  // namespace Game::Decor
