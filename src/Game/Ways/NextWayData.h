// Where a visitor goes on when a way is done with it: the next way and the point of it where the visitor joins.
#pragma once

namespace Engine {
class Transform;
}

namespace Game::Ways {

class Way;

struct NextWayData {
    Way* NextWay = nullptr;                     // none: the way's owner hears of the visitor instead
    Engine::Transform* NextWayPoint = nullptr;  // a point of NextWay
};

}  // namespace Game::Ways
