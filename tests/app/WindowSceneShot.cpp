// Opens the real window, builds a scene file in it, runs a second of frames and writes the last one as a PNG.
// Usage: window_scene_shot SCENE.json OUT.png
#include <cstdio>
#include <memory>

#include "engine/Core/Drivers.h"
#include "engine/Core/FramePhases.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Scenes/EngineComponents.h"
#include "engine/Scenes/SceneFile.h"
#include "engine/Window/SdlWindow.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SCENE.json OUT.png\n", argv[0]);
        return 2;
    }
    // The window hands its input to the runtime, so the runtime comes first.
    Engine::Runtime runtime;
    Engine::SdlWindow window;
    if (!window.Open("Station scene", 540, 960)) {
        std::fprintf(stderr, "no window\n");
        return 1;
    }
    std::unique_ptr<Engine::SdlRenderer> renderer = Engine::SdlRenderer::ForWindow(window.Handle());
    if (!renderer) {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    try {
        auto registry = std::make_shared<Engine::ComponentRegistry>();
        Engine::RegisterEngineComponents(*registry);
        Engine::SceneFile::Load(argv[1], registry).Instantiate(runtime.ActiveScene());
        for (Engine::ParticleEffect* effect : runtime.FindObjectsOfType<Engine::ParticleEffect>()) effect->Play();
        const int hook = runtime.AddPhaseHook(Engine::FramePhase::Render, [&] { renderer->RenderFrame(); });
        Engine::HeadlessDriver driver(runtime);
        for (int frame = 0; frame < 30 && window.Pump(); ++frame) driver.RunFrames(1);
        const bool saved = renderer->SaveScreenshot(argv[2]);
        runtime.RemovePhaseHook(hook);
        std::printf("%lld frames drawn, %zu world items in the last, %zu text textures made\n",
                    renderer->FramesRendered(), renderer->WorldItemsDrawn(),
                    static_cast<std::size_t>(renderer->TextCache().Created()));
        renderer.reset();
        return saved ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
