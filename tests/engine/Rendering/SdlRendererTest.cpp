// The SDL renderer drawing into an offscreen target: the world far to near, interface text through the texture
// cache, icons as glyphs, and screenshots.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Rendering/BoxShape.h"
#include "engine/Rendering/IconGlyphs.h"
#include "engine/Rendering/SdlRenderer.h"
#include "engine/Rendering/TextTextureCache.h"
#include "engine/Rendering/WorldLabel.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/World/Camera.h"

namespace {

using Engine::Color;
using Engine::Vector3;

// Draws small scenes into an offscreen target of kSize by kSize pixels, reads the pixels back and
// judges them by position, colour or count. The renderer tests place world boxes or canvas
// rectangles through the fixture's helpers, call Draw to refresh the shared pixel buffer, and then
// look into it with At and CountInside. A second fixture drives the text texture cache directly,
// with an SDL software renderer and a font of its own, counting textures made, reused and freed.
// The last tests check the icon table against the icon font and the matching of names to icons.
constexpr int kSize = 200;

struct Pixel {
    int r, g, b;
};

// Holds one runtime and one offscreen renderer for each test. Members are destroyed in reverse
// order, so the renderer goes before the runtime declared above it.
class SdlRendererTest : public ::testing::Test {
protected:
    // Read while the fixture is constructed, before SetUp changes the screen size, so that
    // TearDown can put the old size back for the tests that follow.
    int oldWidth = Engine::Screen::Width(), oldHeight = Engine::Screen::Height();
    Engine::Runtime runtime;
    std::unique_ptr<Engine::SdlRenderer> renderer;
    std::vector<std::uint8_t> pixels;

    void SetUp() override {
        Engine::Screen::SetSize(kSize, kSize);
        // The idle limit of 3 frames matters to the text test below, which draws 4 frames to get
        // past it.
        renderer =
            Engine::SdlRenderer::Offscreen(kSize, kSize, {.maxEntries = 64, .maxPixels = 1u << 20, .idleFrames = 3});
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override { Engine::Screen::SetSize(oldWidth, oldHeight); }

    // An orthographic size of 10 is half the view's height, so 20 units fill 200 pixels. The world
    // origin lands on pixel (100, 100).
    void Camera() {
        // Straight down: screen right is +x, screen up is +z, ten pixels a unit.
        Engine::GameObject* o = runtime.CreateObject("Camera");
        auto* camera = o->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(10);
        o->transform().SetPosition({0, 50, 0});
        o->transform().SetEulerAngles({90, 0, 0});
    }

    void Box(Vector3 position, Vector3 size, Color color) {
        Engine::GameObject* o = runtime.CreateObject("Box");
        o->transform().SetPosition(position);
        auto* box = o->AddComponent<Engine::BoxShape>();
        box->SetSize(size);
        box->SetColor(color);
    }

    Engine::GameObject* CanvasObject() {
        Engine::GameObject* o = Engine::CreateUIObject("Canvas");
        o->AddComponent<Engine::Canvas>()->SetReferenceResolution({kSize, kSize});  // a unit a pixel
        return o;
    }

    // A rectangle of the canvas centred at (x, y) in screen pixels from the lower left.
    Engine::GameObject* Rect(Engine::GameObject* canvas, float x, float y, float w, float h) {
        Engine::GameObject* o = Engine::CreateUIObject("Rect", canvas);
        auto* r = Engine::RectOf(o);
        // The anchored position counts from the centre of the canvas: x = 80, y = 110 becomes
        // (-20, 10).
        r->SetAnchoredPosition(Engine::Vector2{x, y} - Engine::Vector2{kSize / 2.0f, kSize / 2.0f});
        r->SetSizeDelta({w, h});
        return o;
    }

    // Has to run before At or CountInside, which read the buffer it fills. The size checks matter
    // because At computes its offsets with kSize as the row length.
    void Draw() {
        renderer->DrawFrame();
        int w = 0, h = 0;
        ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
        ASSERT_EQ(w, kSize);
        ASSERT_EQ(h, kSize);
    }
    // x, y from the upper left, as the target counts.
    Pixel At(int x, int y) const {
        // Rows are packed without padding, three bytes a pixel: At(5, 2) starts at byte (2 * 200 +
        // 5) * 3 = 1215.
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kSize + x) * 3];
        return {p[0], p[1], p[2]};
    }
    // The upper bounds are exclusive, so 70 to 130 covers 60 columns.
    int CountInside(int x0, int y0, int x1, int y1, bool (*test)(Pixel)) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(At(x, y)) ? 1 : 0;
        return n;
    }
};

// A threshold instead of an exact colour: darker reds still count down to 101, while white and
// grey fail on green and blue.
bool Reddish(Pixel p) {
    return p.r > 100 && p.g < 40 && p.b < 40;
}
bool Bluish(Pixel p) {
    return p.b > 100 && p.r < 40 && p.g < 40;
}
bool Bright(Pixel p) {
    return p.r > 180 && p.g > 180 && p.b > 180;
}

// The nearer box is made first, so drawing in creation order would hide it. At ten pixels a unit
// it covers pixels 80 to 120 and the large one 50 to 150, so (60, 60) lies on the large box alone.
TEST_F(SdlRendererTest, NearerShapeCoversFartherOneWhereTheyOverlap) {
    Camera();
    Box({0, 5, 0}, {4, 1, 4}, {1, 0, 0, 1});    // near, small
    Box({0, 0, 0}, {10, 1, 10}, {0, 0, 1, 1});  // far, large, made last
    Draw();
    EXPECT_TRUE(Reddish(At(100, 100)));
    EXPECT_TRUE(Bluish(At(60, 60)));
    // Outside both: the background.
    EXPECT_FALSE(Reddish(At(5, 5)) || Bluish(At(5, 5)));
    EXPECT_EQ(renderer->WorldItemsDrawn(), 1u + 9u);  // the large box is drawn in 3 x 3 pieces
}

TEST_F(SdlRendererTest, NoCameraDrawsOnlyTheBackground) {
    Box({0, 0, 0}, {10, 1, 10}, {0, 0, 1, 1});
    Draw();
    EXPECT_EQ(renderer->WorldItemsDrawn(), 0u);
    EXPECT_EQ(CountInside(0, 0, kSize, kSize, Bluish), 0);
}

TEST_F(SdlRendererTest, TextTexturesAreMadeOnceAndReusedAcrossFrames) {
    Engine::GameObject* canvas = CanvasObject();
    auto* text = Rect(canvas, 100, 100, 180, 40)->AddComponent<Engine::Text>();
    text->SetText("Tickets <color=#FF0000>open</color>");
    text->SetFontSize(20);
    for (int i = 0; i < 5; ++i) Draw();
    // Two coloured runs, each made once.
    EXPECT_EQ(renderer->TextCache().Created(), 2);
    // Five frames ask for two runs each, 10 requests in all; 2 made a texture and the other 8
    // found one.
    EXPECT_EQ(renderer->TextCache().Hits(), 8);
    EXPECT_GT(CountInside(10, 80, 190, 120, Bright), 10);
    EXPECT_GT(CountInside(10, 80, 190, 120, Reddish), 10);

    // A fade changes no texture.
    text->SetColor({1, 1, 1, 0.5f});
    Draw();
    EXPECT_EQ(renderer->TextCache().Created(), 2);

    // A changed text makes its new run; the old one goes after the idle frames.
    text->SetText("Tickets <color=#FF0000>closed</color>");
    Draw();
    EXPECT_EQ(renderer->TextCache().Created(), 3);
    // The run "Tickets " is reused and "closed" is new, while "open" still waits in the cache.
    EXPECT_EQ(renderer->TextCache().Size(), 3u);
    // Four more frames without "open" exceed the idle limit of 3, and only its texture is freed:
    // the size drops to 2 and nothing is made again.
    for (int i = 0; i < 4; ++i) Draw();
    EXPECT_EQ(renderer->TextCache().Size(), 2u);
    EXPECT_EQ(renderer->TextCache().Created(), 3);
}

// The rectangle's centre is 90 pixels from the top and its height 100, so it spans rows 40 to 140
// and columns 20 to 140. The same text is drawn unwrapped, wrapped, and then with a hidden tail.
TEST_F(SdlRendererTest, AWrappingTextBreaksBetweenWordsAtItsWidth) {
    Engine::GameObject* canvas = CanvasObject();
    // 120 px wide from x = 20, upper left at y = 40 (from the top).
    auto* text = Rect(canvas, 80, kSize - 90, 120, 100)->AddComponent<Engine::Text>();
    text->SetText("one two three four five six");
    text->SetFontSize(20);
    text->SetAlignment(Engine::TextAnchor::UpperLeft);
    Draw();
    // One line runs past the rectangle's right edge.
    EXPECT_GT(CountInside(140, 40, kSize, 140, Bright), 10);
    // Taken before wrapping, as a yardstick for how many lit pixels the words moved to lower lines
    // should give.
    const int firstLine = CountInside(20, 40, 140, 64, Bright);

    text->SetWordWrap(true);
    Draw();
    // Starts at 141 and not 140, which leaves one column for a glyph edge touching the border.
    EXPECT_EQ(CountInside(141, 40, kSize, 140, Bright), 0);
    EXPECT_GT(CountInside(20, 40, 140, 64, Bright), 10);
    EXPECT_GT(CountInside(20, 64, 140, 140, Bright), firstLine / 2);  // the words that moved down

    // A hidden rest draws nothing and moves nothing: the shown words are drawn as they are on their own.
    text->SetText("one two three");
    Draw();
    // A copy, because the next Draw overwrites the buffer.
    const std::vector<std::uint8_t> alone = pixels;
    text->SetText("one two three<alpha=#00> four five six");
    Draw();
    // Comparing every byte also catches a shift of the visible words, which a count of lit pixels
    // would miss.
    EXPECT_EQ(pixels, alone);
}

// The sprite name finds its icon through the word "money" in it. The rectangle covers pixels 70 to
// 130 both ways, 3600 in all; a glyph must light more than 100 but fewer than 3240 of them, since
// a filled rectangle would light nearly all.
TEST_F(SdlRendererTest, NamedIconIsDrawnAsItsGlyphNotAFilledRectangle) {
    Engine::GameObject* canvas = CanvasObject();
    auto* image = Rect(canvas, 100, 100, 60, 60)->AddComponent<Engine::Image>();
    image->SetSprite("icon_money_2");
    image->SetColor({1, 1, 1, 1});
    Draw();
    const int lit = CountInside(70, 70, 130, 130, Bright);
    EXPECT_GT(lit, 100);
    EXPECT_LT(lit, 60 * 60 * 9 / 10);

    // A sprite that is no icon is a tinted rectangle filling its bounds.
    image->SetSprite("panel_background");
    Draw();
    auto notBackground = [](Pixel p) { return p.r > 100 || p.g > 100 || p.b > 100; };
    // Leaves out a border of 2 pixels on each side, so blended edges do not count. Of the inner 56
    // x 56 = 3136 pixels more than 3104 must be filled.
    EXPECT_GT(CountInside(72, 72, 128, 128, notBackground), 56 * 56 * 99 / 100);
}

TEST_F(SdlRendererTest, WorldLabelWithAnIconDrawsTheGlyphBeforeItsText) {
    Camera();
    Engine::GameObject* o = runtime.CreateObject("Label");
    auto* label = o->AddComponent<Engine::WorldLabel>();
    label->SetText("Closed");
    label->SetFontSize(20);
    // Finds the leftmost and rightmost bright columns in the 40 rows around the label. With
    // nothing lit it returns (200, -1), which the ASSERT_LT below turns into a failure.
    auto litColumns = [&] {
        int first = kSize, last = -1;
        for (int y = 80; y < 120; ++y)
            for (int x = 0; x < kSize; ++x)
                if (Bright(At(x, y))) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        return std::pair{first, last};
    };
    Draw();
    const auto [textFirst, textLast] = litColumns();
    ASSERT_LT(textFirst, textLast);
    // Centred on the label's point, the centre of the screen.
    EXPECT_NEAR((textFirst + textLast) / 2.0, 100, 3);

    label->SetIcon("lock");
    Draw();
    const auto [first, last] = litColumns();
    // The line grew by the glyph and a gap, half on each side.
    EXPECT_LE(first, textFirst - 8);
    // Growth on both sides with the centre unmoved shows that glyph and text are centred as one
    // line; a glyph merely put in front would move the left end alone.
    EXPECT_GE(last, textLast + 8);
    EXPECT_NEAR((first + last) / 2.0, 100, 3);
}

TEST_F(SdlRendererTest, ScreenshotIsThePngOfTheFrame) {
    Camera();
    Box({0, 0, 0}, {6, 1, 6}, {1, 0, 0, 1});
    // The process id keeps test processes running at the same time from writing to one file.
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("station_shot_" + std::to_string(::getpid()) + ".png");
    // No frame has been drawn since the box was made, so the match below requires the screenshot
    // to render the scene itself. Nothing changes before Draw, so both show the same picture.
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    Draw();
    SDL_Surface* loaded = IMG_Load(path.string().c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // The loaded image may have another pixel layout. RGB24 puts the bytes in the order red,
    // green, blue, as in the buffer behind At.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    EXPECT_EQ(rgb->w, kSize);
    EXPECT_EQ(rgb->h, kSize);
    int differing = 0;
    for (int y = 0; y < rgb->h; ++y)
        for (int x = 0; x < rgb->w; ++x) {
            // Rows of an SDL surface may be padded, so the step from row to row is the pitch and
            // not w * 3.
            const auto* p = static_cast<const std::uint8_t*>(rgb->pixels) + y * rgb->pitch + x * 3;
            const Pixel q = At(x, y);
            differing += (p[0] != q.r || p[1] != q.g || p[2] != q.b) ? 1 : 0;
        }
    EXPECT_EQ(differing, 0);
    SDL_FreeSurface(rgb);
    std::filesystem::remove(path);
}

TEST_F(SdlRendererTest, ScreenshotIntoAMissingFolderFailsAndSaysSo) {
    // The failure is reported through the return value, without an exception.
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-folder/for/shots/out.png"));
}

// The cache on its own, over a software renderer.
class TextTextureCacheTest : public ::testing::Test {
protected:
    // Null from the start, because TearDown also runs after a failed ASSERT in SetUp and must
    // release just what was made by then.
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    TTF_Font* font = nullptr;

    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0);
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr);
        font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 16);
        ASSERT_NE(font, nullptr);
    }
    void TearDown() override {
        // The order counts: the font is closed before TTF_Quit, and the renderer goes before the
        // surface it draws into. Each test's cache is a local of the test body, so it is gone
        // before its renderer is destroyed.
        if (font) TTF_CloseFont(font);
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        TTF_Quit();
    }
};

TEST_F(TextTextureCacheTest, SameTextFontAndColourIsOneTexture) {
    Engine::TextTextureCache cache(sdl);
    const auto& first = cache.Get(font, "sans:16", "Cafe", 0xFFFFFFFF);
    ASSERT_NE(first.texture, nullptr);
    // Keeps the bare pointer, so the comparisons after further Get calls do not go through the
    // returned reference.
    SDL_Texture* texture = first.texture;
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(cache.Get(font, "sans:16", "Cafe", 0xFFFFFFFF).texture, texture);
    // Another colour, size or text is another texture.
    EXPECT_NE(cache.Get(font, "sans:16", "Cafe", 0xFF0000FF).texture, texture);
    // The font object is the same as before; the key string alone makes this a different entry. A
    // caller must therefore change the key whenever font or size changes.
    EXPECT_NE(cache.Get(font, "sans:17", "Cafe", 0xFFFFFFFF).texture, texture);
    EXPECT_NE(cache.Get(font, "sans:16", "Cafes", 0xFFFFFFFF).texture, texture);
    // The first text and its three variants; the repeated first request is the single hit.
    EXPECT_EQ(cache.Created(), 4);
    EXPECT_EQ(cache.Hits(), 1);
    EXPECT_EQ(cache.Size(), 4u);
}

// The idle limit of 100 frames is far off, so the limit of 2 entries decides alone. Each request
// gets its own frame, because entries used in the current frame are not evicted.
TEST_F(TextTextureCacheTest, FullCacheLetsTheLeastRecentlyUsedGo) {
    Engine::TextTextureCache cache(sdl, {.maxEntries = 2, .maxPixels = 1u << 20, .idleFrames = 100});
    cache.Get(font, "f", "A", 0xFFFFFFFF);
    cache.EndFrame();
    cache.Get(font, "f", "B", 0xFFFFFFFF);
    cache.EndFrame();
    cache.Get(font, "f", "A", 0xFFFFFFFF);  // B is now the least recently used
    cache.EndFrame();
    // The third text goes over the limit, and an entry from an earlier frame makes room at once,
    // without waiting for EndFrame.
    cache.Get(font, "f", "C", 0xFFFFFFFF);
    EXPECT_EQ(cache.Size(), 2u);
    const auto created = cache.Created();
    // Still there, so it was B that went; the later request for B has to make a new texture.
    cache.Get(font, "f", "A", 0xFFFFFFFF);
    EXPECT_EQ(cache.Created(), created);
    cache.EndFrame();
    cache.Get(font, "f", "B", 0xFFFFFFFF);
    EXPECT_EQ(cache.Created(), created + 1);
}

TEST_F(TextTextureCacheTest, EntriesOfTheCurrentFrameOutliveTheLimitsUntilItEnds) {
    Engine::TextTextureCache cache(sdl, {.maxEntries = 100, .maxPixels = 10, .idleFrames = 100});
    // Each text is over the pixel limit alone; both are drawn this frame, so both textures stay valid.
    SDL_Texture* a = cache.Get(font, "f", "Departures", 0xFFFFFFFF).texture;
    ASSERT_NE(a, nullptr);
    const auto& b = cache.Get(font, "f", "Arrivals", 0xFFFFFFFF);
    ASSERT_NE(b.texture, nullptr);
    EXPECT_EQ(cache.Size(), 2u);
    int w = 0;
    // The query succeeds only for a live texture, so the second Get did not destroy the first one
    // although the cache was far over its 10 pixels.
    EXPECT_EQ(SDL_QueryTexture(a, nullptr, nullptr, &w, nullptr), 0);
    EXPECT_GT(w, 0);
    // Worked out while the frame is still open, before the trimming in EndFrame can free entries.
    const std::size_t bPixels = static_cast<std::size_t>(b.width * b.height);
    // At the frame's end the cache is trimmed, keeping the most recent.
    cache.EndFrame();
    // The remaining entry is still over the pixel limit by itself. The most recent one is kept all
    // the same, so a text larger than the limit is not made anew each frame.
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(cache.Pixels(), bPixels);
}

TEST_F(TextTextureCacheTest, EntriesIdleForTheirFramesAreFreed) {
    Engine::TextTextureCache cache(sdl, {.maxEntries = 100, .maxPixels = 1u << 20, .idleFrames = 2});
    cache.Get(font, "f", "Kept", 0xFFFFFFFF);
    cache.Get(font, "f", "Dropped", 0xFFFFFFFF);
    cache.EndFrame();
    // "Dropped" goes three more frames without use, past the limit of 2, while "Kept" is asked for
    // in each and starts its count afresh.
    for (int i = 0; i < 3; ++i) {
        cache.Get(font, "f", "Kept", 0xFFFFFFFF);
        cache.EndFrame();
    }
    EXPECT_EQ(cache.Size(), 1u);
    const auto created = cache.Created();
    cache.Get(font, "f", "Kept", 0xFFFFFFFF);
    // Nothing new was made, so the one entry left is "Kept" and not the other.
    EXPECT_EQ(cache.Created(), created);
    // No font or no text: an empty entry, never a crash.
    EXPECT_EQ(cache.Get(nullptr, "f", "Text", 0xFFFFFFFF).texture, nullptr);
    EXPECT_EQ(cache.Get(font, "f", "", 0xFFFFFFFF).texture, nullptr);
}

TEST(IconFontTest, EveryGlyphOfTheTableIsInTheIconFont) {
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(Engine::kIconFontPath, 24);
    ASSERT_NE(font, nullptr) << "the icon font is missing: " << Engine::kIconFontPath;
    // The check covers the whole table, so a glyph added there that the font lacks fails here. The
    // code point is printed in hex to identify it.
    for (char32_t glyph : Engine::IconGlyphsInUse())
        EXPECT_NE(TTF_GlyphIsProvided32(font, glyph), 0) << std::hex << static_cast<unsigned>(glyph);
    TTF_CloseFont(font);
    TTF_Quit();
}

// In "room_tickets" the whole name is no icon, but its word "tickets" leads to the ticket glyph.
// Number parts as in "gems_2" do not stop a match, and "icon_" has no word left that could name an
// icon.
TEST(IconGlyphTest, NamesAreMatchedWholeThenByTheirWords) {
    struct Case {
        const char* name;
        const char* sameAs;  // null: no icon
    };
    const Case cases[] = {
        {"icon_money_hour", "money"}, {"gems_2", "gem"},
        {"ICON_ENERGY", "energy"},    {"desk_coffee", "coffee"},
        {"room_tickets", "ticket"},   {"ticket_machines", "ticket"},
        {"route_1_3", "route"},       {"visitor_4", "visitor"},
        {"button", nullptr},          {"", nullptr},
        {"icon_", nullptr},           {"panel_background", nullptr},
    };
    for (const Case& c : cases) {
        if (c.sameAs) {
            // Checked first because two empty optionals compare equal, so the comparison below
            // would pass if neither name had an icon.
            ASSERT_TRUE(Engine::IconGlyph(c.name).has_value()) << c.name;
            EXPECT_EQ(Engine::IconGlyph(c.name), Engine::IconGlyph(c.sameAs)) << c.name;
        } else {
            EXPECT_FALSE(Engine::IconGlyph(c.name).has_value()) << c.name;
        }
    }
    // The 16 bits of F0D6 split into 1111, 000011 and 010110, which with the UTF-8 lead bits give
    // EF, 83 and 96.
    EXPECT_EQ(Engine::IconGlyphUtf8("money"), "\xEF\x83\x96");  // U+F0D6
    // A name without an icon gives an empty string here, where IconGlyph gives an empty optional.
    EXPECT_EQ(Engine::IconGlyphUtf8("button"), "");
}

}  // namespace
