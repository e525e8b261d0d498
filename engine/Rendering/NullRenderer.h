// The renderer of headless runs: draws nothing and only counts frames.
#pragma once

#include "engine/Rendering/IRenderer.h"

namespace Engine {

class NullRenderer : public IRenderer {
public:
    void RenderFrame() override { ++frames_; }
    long long FramesRendered() const override { return frames_; }

private:
    long long frames_ = 0;
};

}  // namespace Engine
