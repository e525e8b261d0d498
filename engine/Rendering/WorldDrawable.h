// Base of the components drawn in the world. Enabled ones are kept in one list, so the renderer never scans
// every component of the scenes to find them.
#pragma once

#include <vector>

#include "engine/Core/Component.h"

namespace Engine {

class Camera;
class WorldFrame;

class WorldDrawable : public Component {
public:
    ~WorldDrawable() override;
    // Adds this component's triangles or label to the frame, as seen by the camera.
    virtual void AppendTo(WorldFrame& frame, const Camera& camera) const = 0;

    void OnEnable() override;
    void OnDisable() override;

    // Enabled drawables in the order they were enabled.
    static const std::vector<WorldDrawable*>& Enabled();

private:
    void Unlist();
    bool listed_ = false;
};

}  // namespace Engine
