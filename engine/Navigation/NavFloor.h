// A walkable rectangle for the navigation mesh: size.x by size.y metres on the object's XZ plane, centred on the
// object and turned with it about Y.
#pragma once

#include "engine/Core/Component.h"
#include "engine/Math/Math.h"

namespace Engine {

class NavFloor : public Component {
public:
    Vector2 Size() const { return size_; }
    void SetSize(Vector2 size) { size_ = size; }

private:
    Vector2 size_{10, 10};
};

}  // namespace Engine
