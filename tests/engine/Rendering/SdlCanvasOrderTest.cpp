// Pop-ups over their windows: canvases and nested canvases that override sorting are drawn and hit in one
// order, lowest sorting order first, the top one taking the click.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Input/EventSystem.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/UI/Button.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Input;
using Engine::Vector2;

constexpr int kSize = 200;

struct Pixel {
    int r, g, b;
    bool operator==(const Pixel&) const = default;
};

class CanvasOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetSize(kSize, kSize);
        renderer =
            Engine::SdlRenderer::Offscreen(kSize, kSize, {.maxEntries = 16, .maxPixels = 1u << 18, .idleFrames = 3});
        ASSERT_NE(renderer, nullptr);
        Input::SetSource(source);
        Engine::CreateObject("EventSystem")->AddComponent<Engine::EventSystem>();
    }
    void TearDown() override {
        Input::SetSource(nullptr);
        Input::Reset();
        Engine::Screen::SetSize(oldWidth, oldHeight);
    }

    Engine::Canvas* MakeCanvas(const std::string& name, int order, GameObject* parent = nullptr) {
        GameObject* o = Engine::CreateUIObject(name, parent);
        auto* c = o->AddComponent<Engine::Canvas>();
        c->SetReferenceResolution({kSize, kSize});  // a unit a pixel
        c->SetSortingOrder(order);
        if (parent) {
            c->SetOverrideSorting(true);
            auto* r = Engine::RectOf(o);
            r->SetAnchors({0, 0}, {1, 1});
            r->SetSizeDelta({0, 0});
        }
        return c;
    }
    // A coloured button centred at (x, y) in screen pixels from the lower left, under parent; the click is logged.
    GameObject* Panel(const std::string& name, GameObject* parent, float x, float y, float w, float h, Color color) {
        GameObject* o = Engine::CreateUIObject(name, parent);
        auto* r = Engine::RectOf(o);
        // Every parent here fills the screen.
        r->SetAnchoredPosition(Vector2{x, y} - Vector2{kSize / 2.0f, kSize / 2.0f});
        r->SetSizeDelta({w, h});
        o->AddComponent<Engine::Image>()->SetColor(color);
        o->AddComponent<Engine::Button>()->onClick.Add([this, name] { clicks.push_back(name); });
        return o;
    }
    // Full-screen holder without a graphic.
    GameObject* Holder(const std::string& name, GameObject* parent) {
        GameObject* o = Engine::CreateUIObject(name, parent);
        auto* r = Engine::RectOf(o);
        r->SetAnchors({0, 0}, {1, 1});
        r->SetSizeDelta({0, 0});
        return o;
    }
    void Frame() { runtime.Step(1.0f / 60); }
    // Drawn colour at (x, y) from the lower left.
    Pixel At(int x, int y) {
        renderer->DrawFrame();
        std::vector<std::uint8_t> pixels;
        int w = 0, h = 0;
        EXPECT_TRUE(renderer->ReadPixels(pixels, w, h));
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(kSize - 1 - y) * kSize + x) * 3];
        return {p[0], p[1], p[2]};
    }
    std::string ClickAt(Vector2 p) {
        clicks.clear();
        source->Tap(p);
        Frame();
        Frame();
        return clicks.empty() ? std::string("none") : clicks.back();
    }

    int oldWidth = Engine::Screen::Width(), oldHeight = Engine::Screen::Height();
    Engine::Runtime runtime;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    std::shared_ptr<Engine::QueuedInputSource> source = std::make_shared<Engine::QueuedInputSource>();
    std::vector<std::string> clicks;
};

constexpr Pixel kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

TEST_F(CanvasOrderTest, APopUpInsideAWindowIsDrawnAndHitOverAHigherCanvasUntilItsOrderDrops) {
    // The window's canvas (order 0) holds a window and, inside it, a pop-up canvas (order 10); the HUD canvas
    // (order 5) covers the middle of the screen.
    Engine::Canvas* windows = MakeCanvas("Windows", 0);
    GameObject* window = Panel("window", &windows->gameObject(), 100, 100, 180, 180, {0, 0, 1, 1});
    Engine::Canvas* popUp = MakeCanvas("PopUp", 10, Holder("holder", window));
    Panel("popup", &popUp->gameObject(), 100, 100, 40, 40, {1, 0, 0, 1});
    Engine::Canvas* hud = MakeCanvas("Hud", 5);
    Panel("hud", &hud->gameObject(), 100, 100, 100, 100, {0, 1, 0, 1});
    Frame();

    EXPECT_EQ(At(100, 100), kRed);   // the pop-up over the HUD
    EXPECT_EQ(At(70, 100), kGreen);  // the HUD over the window
    EXPECT_EQ(At(20, 20), kBlue);
    EXPECT_EQ(ClickAt({100, 100}), "popup");
    EXPECT_EQ(ClickAt({70, 100}), "hud");
    EXPECT_EQ(ClickAt({20, 20}), "window");

    struct Case {
        int popUpOrder;
        bool overrides;
        bool hud;
        Pixel middle;
        std::string click;
    };
    const Case cases[] = {
        {4, true, true, kGreen, "hud"},  // below the HUD now
        {5, true, true, kGreen, "hud"},  // equal orders keep hierarchy order: the windows' canvas is the first root
        {6, true, true, kRed, "popup"},
        {10, false, true, kGreen, "hud"},    // without its own sorting it is part of the window's canvas
        {10, false, false, kRed, "popup"},   // and drawn after the window, its parent
        {-3, true, false, kBlue, "window"},  // a lower order puts it even under its own window
    };
    for (const Case& c : cases) {
        hud->gameObject().SetActive(c.hud);
        popUp->SetSortingOrder(c.popUpOrder);
        popUp->SetOverrideSorting(c.overrides);
        Frame();
        EXPECT_EQ(At(100, 100), c.middle) << "order " << c.popUpOrder << " overrides " << c.overrides;
        EXPECT_EQ(ClickAt({100, 100}), c.click) << "order " << c.popUpOrder << " overrides " << c.overrides;
    }
}

TEST_F(CanvasOrderTest, ANestedLayerKeepsTheClipAndGroupOfItsWindow) {
    Engine::Canvas* windows = MakeCanvas("Windows", 0);
    Engine::Canvas* hud = MakeCanvas("Hud", 1);
    Panel("hud", &hud->gameObject(), 100, 100, 200, 200, {1, 1, 1, 1});
    // A window clipped to its left half, with a pop-up across the whole screen.
    GameObject* clip = Engine::CreateUIObject("clip", &windows->gameObject());
    auto* clipRect = Engine::RectOf(clip);
    clipRect->SetAnchors({0, 0}, {0.5f, 1});
    clipRect->SetSizeDelta({0, 0});
    clip->AddComponent<Engine::RectMask>();
    GameObject* holder = Holder("holder", clip);
    Engine::Canvas* popUp = MakeCanvas("PopUp", 10, holder);
    Panel("popup", &popUp->gameObject(), 100, 100, 200, 200, {1, 0, 0, 1});
    Frame();
    EXPECT_EQ(At(50, 100), kRed);
    EXPECT_EQ(At(150, 100), kWhite);  // clipped away by the window's mask
    EXPECT_EQ(ClickAt({50, 100}), "popup");
    EXPECT_EQ(ClickAt({150, 100}), "hud");

    // A group above that lets clicks through and hides the pop-up.
    auto* group = holder->AddComponent<Engine::CanvasGroup>();
    group->SetBlocksRaycasts(false);
    group->SetAlpha(0);
    Frame();
    EXPECT_EQ(At(50, 100), kWhite);
    EXPECT_EQ(ClickAt({50, 100}), "hud");
}

}  // namespace
