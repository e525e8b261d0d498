// A renderer for tests: builds each frame of the world as the SDL renderer does and keeps what it would draw,
// item by item in drawing order, so projection and order can be checked without a window.
#pragma once

#include <string>
#include <vector>

#include "engine/Rendering/IRenderer.h"
#include "engine/Rendering/WorldFrame.h"
#include "engine/World/Camera.h"

namespace Testing {

class RecordingRenderer : public Engine::IRenderer {
public:
    struct DrawnItem {
        float depth = 0;
        std::vector<Engine::WorldVertex> vertices;  // three per triangle, target pixels from the upper left
        bool isLabel = false;
        Engine::WorldLabelItem label;
    };

    RecordingRenderer(float width, float height) : width_(width), height_(height) {}

    void RenderFrame() override {
        ++frames_;
        items_.clear();
        Engine::Camera* camera = Engine::Camera::Main();
        if (!camera) return;
        Engine::WorldFrame frame(*camera, width_, height_);
        Engine::CollectWorld(frame);
        for (const Engine::WorldItem& item : frame.Items()) {
            DrawnItem drawn;
            drawn.depth = item.depth;
            if (item.label >= 0) {
                drawn.isLabel = true;
                drawn.label = frame.Labels()[static_cast<std::size_t>(item.label)];
            } else {
                drawn.vertices.assign(
                    frame.Vertices().begin() + static_cast<std::ptrdiff_t>(item.firstVertex),
                    frame.Vertices().begin() + static_cast<std::ptrdiff_t>(item.firstVertex + item.vertexCount));
            }
            items_.push_back(std::move(drawn));
        }
    }
    long long FramesRendered() const override { return frames_; }

    // The last frame's items, far to near.
    const std::vector<DrawnItem>& Items() const { return items_; }

private:
    float width_, height_;
    long long frames_ = 0;
    std::vector<DrawnItem> items_;
};

}  // namespace Testing
