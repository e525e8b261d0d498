// Test helper: a runtime with a screen canvas (1080 x 1920), an event system fed by a scripted input source,
// and frame stepping by a fixed delta.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/EventSystem.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSource.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace KelboTests {

class UiFixture : public ::testing::Test {
protected:
    static constexpr float Dt = 0.05f;

    UiFixture() : screenWidth_(Engine::Screen::Width()), screenHeight_(Engine::Screen::Height()) {
        Engine::Screen::SetSize(1080, 1920);
        Engine::Input::SetSource(source);
        canvasObject = Engine::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->UpdateLayout();
        events = Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    ~UiFixture() override {
        Engine::Input::SetSource(nullptr);
        Engine::Input::Reset();
        Engine::Screen::SetSize(screenWidth_, screenHeight_);
    }

    void Frame(float dt = Dt) { runtime.Step(dt); }
    // Whole frames covering the seconds (rounded to the nearest frame).
    void Seconds(double seconds) {
        const long frames = std::lround(seconds / Dt);
        for (long i = 0; i < frames; ++i) Frame();
    }

    // A rectangle centred at screen point (x, y) under the canvas, or under parent (then x, y are anchored).
    Engine::RectTransform* Rect(const std::string& name, float x, float y, float w, float h,
                                Engine::GameObject* parent = nullptr) {
        Engine::GameObject* o = Engine::CreateUIObject(name, parent ? parent : canvasObject);
        Engine::RectTransform* r = Engine::RectOf(o);
        const Engine::Vector2 origin = parent ? Engine::Vector2{} : Engine::Vector2{540, 960};
        r->SetAnchoredPosition(Engine::Vector2{x, y} - origin);
        r->SetSizeDelta({w, h});
        return r;
    }
    // A button with an image (so hit tests land on it) centred at (x, y).
    Engine::Button* MakeButton(const std::string& name, float x, float y, Engine::GameObject* parent = nullptr) {
        Engine::GameObject& o = Rect(name, x, y, 100, 100, parent)->gameObject();
        o.AddComponent<Engine::Image>();
        return o.AddComponent<Engine::Button>();
    }
    // Pointer down and up at a screen point, through the event system (two frames).
    void Click(Engine::Vector2 screen) {
        source->PointerDown(screen);
        Frame();
        source->PointerUp(screen);
        Frame();
    }
    void PressBackKey() {
        source->KeyDown(Engine::KeyCode::Escape);
        Frame();
        source->KeyUp(Engine::KeyCode::Escape);
        Frame();
    }

    // Something the scene's components read (a timer, a value): it outlives the runtime and its components.
    template <class T, class... Args>
    T& Keep(Args&&... args) {
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.push_back(kept);
        return *kept;
    }

    std::vector<std::shared_ptr<void>> kept_;  // declared before the runtime, so destroyed after it
    Engine::Runtime runtime;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
    Engine::EventSystem* events = nullptr;

private:
    int screenWidth_;
    int screenHeight_;
};

}  // namespace KelboTests
