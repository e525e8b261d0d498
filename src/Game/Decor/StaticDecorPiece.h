// A decor piece of two looks: the static one normally, the dynamic one while its place is selected, whatever the
// level.
#pragma once

#include "Game/Decor/DecorPiece.h"

namespace Engine {
class GameObject;
}

namespace Game::Decor {

class StaticDecorPiece : public DecorPiece {
public:
    void SetLevel(bool isSelect, int level) override;

    Engine::GameObject* Static() const { return _static; }
    Engine::GameObject* Dynamic() const { return _dynamic; }
    void SetStatic(Engine::GameObject* object) { _static = object; }
    void SetDynamic(Engine::GameObject* object) { _dynamic = object; }

private:
    Engine::GameObject* _static = nullptr;
    Engine::GameObject* _dynamic = nullptr;
};

}  // namespace Game::Decor
