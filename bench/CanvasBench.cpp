// A frame of an interface of 500 widgets (rows in a column, items in each row): unchanged, and with one change.
#include <benchmark/benchmark.h>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace {

constexpr int kRows = 50;
constexpr int kItemsPerRow = 9;  // 50 rows + 450 items = 500 widgets

struct Screen500 {
    Screen500() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::GameObject* canvasObject = Engine::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        Engine::GameObject* column = Engine::CreateUIObject("column", canvasObject);
        column->AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(4);
        column->AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
        for (int r = 0; r < kRows; ++r) {
            Engine::GameObject* row = Engine::CreateUIObject("row", column);
            Engine::RectOf(row)->SetSizeDelta({1000, 60});
            row->AddComponent<Engine::HorizontalLayoutGroup>()->SetSpacing(8);
            for (int i = 0; i < kItemsPerRow; ++i) {
                Engine::GameObject* item = Engine::CreateUIObject("item", row);
                Engine::RectOf(item)->SetSizeDelta({100, 50});
                item->AddComponent<Engine::Image>();
                if (i % 3 == 0) item->AddComponent<Engine::Text>()->SetText("123");
            }
            if (r == kRows / 2) changing = Engine::RectOf(row->Children().front());
        }
        runtime.Step(1.0f / 60);
    }

    // A frame as the window runs it: the frame itself, then the canvases are brought up to date for drawing.
    void Frame() {
        runtime.Step(1.0f / 60);
        Engine::Canvas::ForceUpdateCanvases();
    }

    Engine::Runtime runtime;
    Engine::Canvas* canvas = nullptr;
    Engine::RectTransform* changing = nullptr;
};

void BM_UnchangedCanvasFrame(benchmark::State& state) {
    Screen500 ui;
    for (auto _ : state) ui.Frame();
    benchmark::DoNotOptimize(ui.canvas->rectTransform()->Width());
}
BENCHMARK(BM_UnchangedCanvasFrame)->Unit(benchmark::kMicrosecond);

// One widget changes size every frame: the canvas has to be laid out again.
void BM_OneWidgetChangesEachFrame(benchmark::State& state) {
    Screen500 ui;
    float width = 100;
    for (auto _ : state) {
        width = width == 100 ? 110 : 100;
        ui.changing->SetSizeDelta({width, 50});
        ui.Frame();
    }
    benchmark::DoNotOptimize(ui.changing->Width());
}
BENCHMARK(BM_OneWidgetChangesEachFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
