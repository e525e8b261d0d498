// Draws one frame of the loaded scenes: the world through the main camera, then the interface canvases over it.
#pragma once

namespace Engine {

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void RenderFrame() = 0;
    virtual long long FramesRendered() const = 0;
};

}  // namespace Engine
