// Test helper: a runtime with one screen canvas (1080 x 1920, one unit per pixel) to build interface trees on.
#pragma once

#include <string>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"

namespace UiTests {

class UiScene {
public:
    UiScene() : width_(Engine::Screen::Width()), height_(Engine::Screen::Height()) {
        Engine::Screen::SetSize(1080, 1920);
        canvasObject = Engine::CreateUIObject("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvas->SetReferenceResolution({1080, 1920});
        canvas->UpdateLayout();
    }
    ~UiScene() { Engine::Screen::SetSize(width_, height_); }
    UiScene(const UiScene&) = delete;
    UiScene& operator=(const UiScene&) = delete;

    // A rectangle centred at (x, y) in screen pixels (the canvas is anchored at its centre, 540, 960).
    Engine::RectTransform* Rect(const std::string& name, float x, float y, float w, float h,
                                Engine::GameObject* parent = nullptr) {
        Engine::GameObject* o = Engine::CreateUIObject(name, parent ? parent : canvasObject);
        auto* r = Engine::RectOf(o);
        Engine::Vector2 origin = parent ? Engine::Vector2{} : Engine::Vector2{540, 960};
        r->SetAnchoredPosition(Engine::Vector2{x, y} - origin);
        r->SetSizeDelta({w, h});
        return r;
    }
    // The same with an image on it, so hit tests can land on it.
    Engine::RectTransform* Panel(const std::string& name, float x, float y, float w, float h,
                                 Engine::GameObject* parent = nullptr) {
        auto* r = Rect(name, x, y, w, h, parent);
        r->gameObject().AddComponent<Engine::Image>();
        return r;
    }

    Engine::Runtime runtime;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;

private:
    int width_;
    int height_;
};

}  // namespace UiTests
