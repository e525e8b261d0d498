// A frame of the station-sized world drawn offscreen: building the far-to-near frame alone and the whole frame
// with the software renderer, for 100 and 1,000 people; and an interface of 40 texts with the text texture cache
// against a cache too small to keep them (a texture made and freed for every run every frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Rendering/BoxShape.h"
#include "engine/Rendering/FigureShape.h"
#include "engine/Rendering/PolygonShape.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Rendering/WorldFrame.h"
#include "engine/Rendering/WorldLabel.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/World/Camera.h"

namespace {

struct StationWorld {
    explicit StationWorld(int people) {
        Engine::Screen::SetSize(540, 960);
        Engine::GameObject* cam = runtime.CreateObject("Camera");
        camera = cam->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(50);
        cam->transform().SetPosition({-85, 100, -65});
        cam->transform().SetEulerAngles({45, 45, 0});
        // 30 rooms of a floor, four walls and five desks each, and a label.
        for (int room = 0; room < 30; ++room) {
            const float x = -40 + (room % 6) * 14.0f, z = -30 + (room / 6) * 14.0f;
            Engine::GameObject* o = runtime.CreateObject("Room");
            o->transform().SetPosition({x, 0, z});
            auto* floor = o->AddComponent<Engine::PolygonShape>();
            floor->SetPoints({{-6, -6}, {6, -6}, {6, 6}, {-6, 6}});
            floor->SetColor({0.8f, 0.75f, 0.6f, 1});
            o->AddComponent<Engine::WorldLabel>()->SetText("Room " + std::to_string(room));
            for (int i = 0; i < 9; ++i) {
                Engine::GameObject* part = runtime.CreateObject("Part", o);
                part->transform().SetLocalPosition(i < 4 ? Engine::Vector3{i % 2 ? 6.0f : -6.0f, 1.5f, 0}
                                                         : Engine::Vector3{-4.0f + (i - 4) * 2, 0.5f, 2});
                auto* box = part->AddComponent<Engine::BoxShape>();
                box->SetSize(i < 4 ? Engine::Vector3{0.3f, 3, 12} : Engine::Vector3{1.5f, 1, 1});
                box->SetColor({0.55f, 0.4f, 0.3f, 1});
            }
        }
        for (int i = 0; i < people; ++i) {
            Engine::GameObject* o = runtime.CreateObject("Visitor");
            o->transform().SetPosition({-45 + (i % 40) * 2.2f, 0, -35 + (i / 40) * 2.6f});
            o->AddComponent<Engine::FigureShape>()->SetColor({0.2f + (i % 5) * 0.15f, 0.5f, 0.9f, 1});
        }
    }
    Engine::Runtime runtime;
    Engine::Camera* camera = nullptr;
};

void BM_WorldFrameBuild(benchmark::State& state) {
    StationWorld world(static_cast<int>(state.range(0)));
    Engine::WorldFrame frame;
    for (auto _ : state) {
        // As the renderer does: one frame's storage reused.
        frame.Begin(*world.camera, 540, 960);
        Engine::CollectWorld(frame);
        benchmark::DoNotOptimize(frame.Vertices().data());
    }
}
BENCHMARK(BM_WorldFrameBuild)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_SoftwareFrame(benchmark::State& state) {
    StationWorld world(static_cast<int>(state.range(0)));
    auto renderer = Engine::SdlRenderer::Offscreen(540, 960);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) renderer->DrawFrame();
    state.counters["items"] = static_cast<double>(renderer->WorldItemsDrawn());
}
BENCHMARK(BM_SoftwareFrame)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Arg 1: the cache keeps every run; arg 0: it can keep one, so almost every run is made again each frame.
void BM_InterfaceTexts(benchmark::State& state) {
    Engine::Screen::SetSize(540, 960);
    Engine::Runtime runtime;
    Engine::GameObject* canvas = Engine::CreateUIObject("Canvas");
    canvas->AddComponent<Engine::Canvas>()->SetReferenceResolution({540, 960});
    for (int i = 0; i < 40; ++i) {
        Engine::GameObject* o = Engine::CreateUIObject("Label", canvas);
        Engine::RectOf(o)->SetAnchoredPosition({0, -460.0f + i * 23});
        Engine::RectOf(o)->SetSizeDelta({500, 22});
        o->AddComponent<Engine::Text>()->SetText("Room " + std::to_string(i) + " <color=#FFD34D>12,345</color>");
        o->GetComponent<Engine::Text>()->SetFontSize(18);
    }
    Engine::TextTextureCacheLimits limits;
    if (state.range(0) == 0) limits.maxEntries = 1;
    auto renderer = Engine::SdlRenderer::Offscreen(540, 960, limits);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    for (auto _ : state) renderer->DrawFrame();
    state.counters["made/frame"] =
        static_cast<double>(renderer->TextCache().Created()) / static_cast<double>(renderer->FramesRendered());
}
BENCHMARK(BM_InterfaceTexts)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
