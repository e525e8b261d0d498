// Drawing with SDL2, SDL2_ttf and SDL2_image.
#include "engine/Rendering/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Rendering/IconGlyphs.h"
#include "engine/Rendering/WorldFrame.h"
#include "engine/System/Log.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"
#include "engine/World/Camera.h"

namespace Engine {
namespace {

// Turns the current game state into pixels, one full redraw per frame: background gradient, then
// world items, then each canvas layer with its object tree. Window and offscreen renderers share
// this path and differ only in surface_, which is null for a window and decides whether a frame
// must be presented. Text, labels and icon glyphs go through Font() and the texture cache, which
// stores opaque textures so that fades only change the alpha at copy time. Interface drawing also
// shares clips_, a stack whose top is the clip in force. SDL objects are owned here and released
// in a fixed order.
constexpr const char* kTextFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Clamps before converting, since a float outside the range of Uint8 has no defined conversion.
// Adding 0.5 rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// Red lands in the top byte and alpha in the lowest, so opaque red is 0xFF0000FF. The texture
// cache is asked for colours in this layout.
std::uint32_t Packed(SDL_Color c) {
    return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) | std::uint32_t{c.a};
}

// A sprite with no picture of its own is drawn in a steady tint derived from its name, so distinct sprites
// stay distinguishable.
Color SpriteTint(const std::string& sprite) {
    // White leaves the image's own colour unchanged when DrawImage multiplies the two.
    if (sprite.empty()) return Color::White();
    std::uint32_t h = 2166136261u;
    for (unsigned char c : sprite) h = (h ^ c) * 16777619u;
    // Three different bytes of the hash give the channels, each from 0.45 to 0.45 + 255 / 600 =
    // 0.875, so a tint is never close to black or pure white.
    return Color{0.45f + (h & 0xFF) / 600.0f, 0.45f + ((h >> 8) & 0xFF) / 600.0f, 0.45f + ((h >> 16) & 0xFF) / 600.0f,
                 1};
}

// Interface rectangles measure y upward from the bottom of the screen, SDL downward from the top.
// On a screen 600 high, a rectangle at y 10 with height 50 starts at 600 - 10 - 50 = 540.
SDL_Rect ScreenRect(const Rect& r) {
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(Screen::Height() - r.y - r.height),
                    static_cast<int>(r.width + 0.5f), static_cast<int>(r.height + 0.5f)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window) {
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    // Machines without usable hardware acceleration still get a window renderer this way; only
    // when both attempts fail is null returned.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Warning("no renderer: ", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr, {}));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Offscreen(int width, int height, TextTextureCacheLimits limits) {
    // Sizes below 1 are raised to 1, so a zero or negative request still yields a valid target.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log::Warning("no offscreen target: ", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
    if (!r) {
        Log::Warning("no offscreen renderer: ", SDL_GetError());
        // No SdlRenderer exists yet to own the surface, so it is freed here. On success the
        // constructor takes it over and the destructor frees it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, surface, limits));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, TextTextureCacheLimits limits)
    : renderer_(renderer),
      surface_(surface),
      texts_(std::make_unique<TextTextureCache>(renderer, limits)),
      world_(std::make_unique<WorldFrame>()) {
    // A failure here is not fatal: ttfUp_ stays false, Font() then returns null, and the text and
    // glyph paths skip their drawing while shapes still appear.
    if (TTF_Init() == 0)
        ttfUp_ = true;
    else
        Log::Warning("no text rendering: ", TTF_GetError());
}

SdlRenderer::~SdlRenderer() {
    // The order matters. Cached textures belong to the SDL renderer, so the cache goes before it;
    // fonts must be closed while SDL_ttf is still up; and the offscreen surface is the renderer's
    // target, so it is freed last.
    texts_.reset();
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ttfUp_) TTF_Quit();
    if (imageUp_) IMG_Quit();
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int SdlRenderer::Width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::Height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// Opens each path and size pair once and keeps it until destruction. The id names the same pair
// for the texture cache, after clamping, so requests for 3 and 6 pixels share one font and one id.
TTF_Font* SdlRenderer::Font(const char* path, int pixels, std::string& id) {
    pixels = std::clamp(pixels, 6, 200);
    id = std::string(path) + ':' + std::to_string(pixels);
    auto key = std::make_pair(std::string(path), pixels);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = ttfUp_ ? TTF_OpenFont(path, pixels) : nullptr;
    if (ttfUp_ && !font) Log::Warning("cannot open the font ", path, ": ", TTF_GetError());
    // A null is stored as well, so a missing font file is tried and logged once per size rather
    // than on every frame.
    fonts_[key] = font;
    return font;
}

void SdlRenderer::RenderFrame() {
    DrawFrame();
    // An offscreen frame is already in surface_ once drawn, so there is nothing to show.
    if (!surface_) SDL_RenderPresent(renderer_);
}

void SdlRenderer::DrawFrame() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    DrawBackground();
    DrawWorld();
    // Canvases are brought up to date before any layer is drawn, because the drawing below reads
    // their rectangles and scale.
    Canvas::ForceUpdateCanvases();
    for (Canvas* layer : Canvas::Layers()) DrawLayer(*layer);
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Runs once per drawn frame, after the last use of cached textures. A screenshot draws through
    // here too, so it also counts as a frame.
    texts_->EndFrame();
    ++frames_;
}

void SdlRenderer::DrawBackground() {
    const SDL_Color top = ToSdl(kBackgroundTop), bottom = ToSdl(kBackgroundBottom);
    SDL_SetRenderDrawColor(renderer_, bottom.r, bottom.g, bottom.b, 255);
    SDL_RenderClear(renderer_);
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    // The two upper corners carry the top colour and the two lower ones the bottom colour; SDL
    // blends between them across two triangles sharing the diagonal from corner 0 to corner 2.
    const SDL_Vertex v[4] = {
        {{0, 0}, top, {0, 0}}, {{w, 0}, top, {0, 0}}, {{w, h}, bottom, {0, 0}}, {{0, h}, bottom, {0, 0}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, v, 4, indices, 6);
}

void SdlRenderer::DrawWorld() {
    // Reset before the camera check, so a frame without a main camera reports zero items instead
    // of the previous count.
    worldItems_ = 0;
    Camera* camera = Camera::Main();
    if (!camera) return;
    WorldFrame& frame = *world_;
    frame.Begin(*camera, static_cast<float>(Width()), static_cast<float>(Height()));
    CollectWorld(frame);
    const auto& items = frame.Items();
    worldItems_ = items.size();
    // Consecutive triangle items are drawn in one call; a label ends the run.
    std::vector<SDL_Vertex>& run = runVertices_;
    run.clear();
    // Without an index list, SDL takes every three vertices as one triangle. For items box, box,
    // label, box this gives one call for the first two boxes, then the label, then a call for the
    // last box, which preserves the order of the items.
    auto flush = [&] {
        if (run.empty()) return;
        SDL_RenderGeometry(renderer_, nullptr, run.data(), static_cast<int>(run.size()), nullptr, 0);
        run.clear();
    };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    const auto& vertices = frame.Vertices();
    for (const WorldItem& item : items) {
        if (item.label >= 0) {
            // Pending triangles come earlier in the order, so they must be on the target before
            // the label covers them.
            flush();
            DrawLabel(frame.Labels()[static_cast<std::size_t>(item.label)]);
            continue;
        }
        for (std::size_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            const WorldVertex& v = vertices[i];
            run.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {0, 0}});
        }
    }
    flush();
}

void SdlRenderer::DrawLabel(const WorldLabelItem& label) {
    const int pixels = static_cast<int>(label.fontSize + 0.5f);
    std::string textId, iconId;
    TTF_Font* textFont = label.text.empty() ? nullptr : Font(kTextFontPath, pixels, textId);
    TTF_Font* iconFont = label.icon.empty() ? nullptr : Font(kIconFontPath, pixels, iconId);
    const Uint8 alpha = Channel(label.color.a);
    SDL_Color color = ToSdl(label.color);
    // The texture is made opaque and the label's alpha applied when copying, so a fading label
    // keeps using the same cache entry.
    color.a = 255;
    // A soft shadow keeps a light label readable on a light floor; the icon and the text share one line.
    const int shadow = std::max(1, pixels / 14);
    const int gap = textFont && iconFont ? std::max(2, pixels / 4) : 0;
    // The shadow pass comes first so that the coloured pass lies over it. Both use the same
    // layout, the shadow shifted right and down by at least one pixel and at 60% of the label's
    // alpha.
    for (const bool isShadow : {true, false}) {
        const std::uint32_t rgba = isShadow ? 0x000000FFu : Packed(color);
        const TextTextureCache::Entry* icon = iconFont ? &texts_->Get(iconFont, iconId, label.icon, rgba) : nullptr;
        const TextTextureCache::Entry* text = textFont ? &texts_->Get(textFont, textId, label.text, rgba) : nullptr;
        const int iconWidth = icon && icon->texture ? icon->width : 0;
        const int textWidth = text && text->texture ? text->width : 0;
        const int offset = isShadow ? shadow : 0;
        // Icon, gap and text are centred as one block: with x 100, a 16 pixel icon, a gap of 4 and
        // 40 pixels of text, the icon starts at 70 and the text at 90.
        float x = label.position.x - (iconWidth + gap + textWidth) / 2.0f + offset;
        for (const TextTextureCache::Entry* e : {icon, text}) {
            if (!e || !e->texture) continue;
            SDL_SetTextureAlphaMod(e->texture, isShadow ? static_cast<Uint8>(alpha * 0.6f) : alpha);
            const SDL_Rect dst{static_cast<int>(x + 0.5f),
                               static_cast<int>(label.position.y - e->height / 2.0f + 0.5f) + offset, e->width,
                               e->height};
            SDL_RenderCopy(renderer_, e->texture, nullptr, &dst);
            x += e->width + gap;
        }
    }
}

void SdlRenderer::DrawCentred(TTF_Font* font, const std::string& fontId, const std::string& text, Color color, float x,
                              float y) {
    if (!font || text.empty()) return;
    SDL_Color c = ToSdl(color);
    const Uint8 alpha = c.a;
    c.a = 255;
    const TextTextureCache::Entry& e = texts_->Get(font, fontId, text, Packed(c));
    if (!e.texture) return;
    SDL_SetTextureAlphaMod(e.texture, alpha);
    const SDL_Rect dst{static_cast<int>(x - e.width / 2.0f + 0.5f), static_cast<int>(y - e.height / 2.0f + 0.5f),
                       e.width, e.height};
    SDL_RenderCopy(renderer_, e.texture, nullptr, &dst);
}

// Entries are intersected with the one below before being pushed, so the top alone describes all
// active masks. An empty stack means the whole target.
void SdlRenderer::ApplyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
    } else {
        const SDL_Rect r{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
        SDL_RenderSetClipRect(renderer_, &r);
    }
}

void SdlRenderer::DrawImage(const Image& image, const RectTransform& rect) {
    Rect r = rect.WorldRect();
    const float alpha = image.DrawnAlpha();
    if (alpha <= 0) return;
    const Color c = image.Color();
    // An icon the game names and has no picture for is its glyph, fitted into the rectangle.
    if (const std::string glyph = IconGlyphUtf8(image.Sprite()); !glyph.empty()) {
        std::string id;
        // The glyph's font size is 80% of the shorter side, so a 40 by 50 rectangle asks for 32
        // pixels. This branch returns before the fill and tint code, so neither affects a glyph.
        TTF_Font* font = Font(kIconFontPath, static_cast<int>(std::min(r.width, r.height) * 0.8f + 0.5f), id);
        const SDL_Rect box = ScreenRect(r);
        DrawCentred(font, id, glyph, {c.r, c.g, c.b, alpha}, box.x + box.w / 2.0f, box.y + box.h / 2.0f);
        return;
    }
    // Only the size shrinks while the lower left corner stays put: a 200 wide bar at 0.25 is drawn
    // 50 wide from the left, and a vertical fill rises from the bottom.
    if (image.ImageType() == Image::Type::Filled) {
        if (image.Method() == Image::FillMethod::Horizontal)
            r.width *= image.FillAmount();
        else if (image.Method() == Image::FillMethod::Vertical)
            r.height *= image.FillAmount();
        else
            r.width *= image.FillAmount();  // radial fills are shown as a bar
    }
    const Color tint = SpriteTint(image.Sprite());
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, Channel(c.r * tint.r), Channel(c.g * tint.g), Channel(c.b * tint.b),
                           Channel(alpha));
    const SDL_Rect s = ScreenRect(r);
    SDL_RenderFillRect(renderer_, &s);
}

void SdlRenderer::DrawText(const Text& text, const RectTransform& rect, float scale) {
    const float alpha = text.DrawnAlpha();
    if (alpha <= 0) return;
    std::string fontId;
    TTF_Font* font = Font(kTextFontPath, static_cast<int>(text.FontSize() * scale + 0.5f), fontId);
    if (!font) return;
    const SDL_Rect box = ScreenRect(rect.WorldRect());
    // The coloured runs are laid out left to right, lines breaking at '\n'. Textures are made opaque and
    // the alpha (the run's own times the groups') is applied when copying, so a fade reuses the same textures.
    struct Piece {
        SDL_Texture* texture;
        SDL_Rect dst;
        Uint8 alpha;
    };
    // Layout comes first and drawing second, because alignment needs the width of each line and
    // the number of lines. Pieces hold bare texture pointers, so the cache must keep those
    // textures alive until the copies at the end.
    std::vector<std::vector<Piece>> lines(1);
    const float groupAlpha = CanvasGroup::EffectiveAlpha(text.gameObject());
    // A wrapping text breaks its lines after a space where the next word would pass the right edge; the
    // width of a hidden (fully transparent) word still counts, so a text being typed keeps its line breaks.
    int lineWidth = 0;
    auto place = [&](const std::string& piece, SDL_Color opaque, Uint8 alpha) {
        if (piece.empty()) return;
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, piece.c_str(), &w, &h) != 0) return;
        // With a box 100 wide and 70 already used, a 40 wide word moves to a new line. The check
        // for a non-empty line keeps a word wider than the box from leaving a blank line before
        // it.
        if (text.WordWrap() && lineWidth > 0 && lineWidth + w > box.w) {
            lines.emplace_back();
            lineWidth = 0;
        }
        lineWidth += w;
        if (alpha == 0) {
            // A null texture reserves the word's width without drawing anything.
            lines.back().push_back({nullptr, SDL_Rect{0, 0, w, h}, 0});
            return;
        }
        const TextTextureCache::Entry& e = texts_->Get(font, fontId, piece, Packed(opaque));
        if (e.texture) lines.back().push_back({e.texture, SDL_Rect{0, 0, e.width, e.height}, alpha});
    };
    for (const TextRun& run : text.Runs()) {
        const Uint8 alpha = Channel(run.color.a * groupAlpha);
        SDL_Color opaque = ToSdl(run.color);
        opaque.a = 255;
        std::size_t start = 0;
        while (start <= run.text.size()) {
            const std::size_t end = run.text.find('\n', start);
            const std::string piece =
                run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            if (!text.WordWrap()) {
                // Without wrapping, a fully transparent run takes no width, but its newlines still
                // start new lines.
                if (alpha > 0) place(piece, opaque, alpha);
            } else {
                // Words keep the space after them.
                for (std::size_t w = 0; w < piece.size();) {
                    std::size_t next = piece.find(' ', w);
                    // Stepping past the space attaches it to the word before: "Hi all" becomes "Hi
                    // " and "all".
                    next = next == std::string::npos ? piece.size() : next + 1;
                    place(piece.substr(w, next - w), opaque, alpha);
                    w = next;
                }
            }
            if (end == std::string::npos) break;
            lines.emplace_back();
            lineWidth = 0;
            start = end + 1;
        }
    }
    const int lineHeight = TTF_FontLineSkip(font);
    const int total = lineHeight * static_cast<int>(lines.size());
    const float ax = AlignmentFraction(text.Alignment(), 0);
    const float ay = AlignmentFraction(text.Alignment(), 1);
    // The leftover space is shared out by the alignment fraction: a 120 wide line in a 200 wide
    // box at 0.5 starts 40 in. Text taller than the box has negative leftover, so at 0.5 it
    // overflows equally above and below.
    int y = box.y + static_cast<int>((box.h - total) * ay);
    for (auto& line : lines) {
        int width = 0;
        for (auto& p : line) width += p.dst.w;
        int x = box.x + static_cast<int>((box.w - width) * ax);
        for (auto& p : line) {
            p.dst.x = x;
            p.dst.y = y;
            if (p.texture) {
                SDL_SetTextureAlphaMod(p.texture, p.alpha);
                SDL_RenderCopy(renderer_, p.texture, nullptr, &p.dst);
            }
            x += p.dst.w;
        }
        y += lineHeight;
    }
}

void SdlRenderer::DrawLayer(Canvas& layer) {
    clips_.clear();
    // A nested layer keeps the scale of its root canvas and the clip of the masks above it.
    Canvas* root = &layer;
    std::vector<GameObject*> above;
    for (GameObject* o = layer.gameObject().Parent(); o; o = o->Parent()) {
        above.push_back(o);
        // The walk goes upward and overwrites root at each canvas, so the outermost one remains.
        if (Canvas* c = o->GetComponent<Canvas>()) root = c;
    }
    // Ancestors were gathered nearest first, so the reverse order applies outer masks before inner
    // ones. A mask on the layer's own object is left to DrawUiTree.
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        if (!RectOf(*it)) continue;
        for (RectMask* mask : (*it)->GetComponents<RectMask>()) {
            if (!mask->Enabled()) continue;
            SDL_Rect clip = ScreenRect(mask->ClipRect());
            if (!clips_.empty()) {
                const SDL_Rect outer{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
                SDL_IntersectRect(&outer, &clip, &clip);
            }
            clips_.push_back({clip.x, clip.y, clip.w, clip.h});
        }
    }
    ApplyClip();
    DrawUiTree(layer.gameObject(), root->ScaleFactor());
}

void SdlRenderer::DrawUiTree(GameObject& object, float scale) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<RectTransform>();
    bool clipped = false;
    if (rect) {
        if (auto* image = object.GetComponent<Image>(); image && image->Enabled()) DrawImage(*image, *rect);
        if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) DrawText(*text, *rect, scale);
        // The mask is pushed after the object's own image and text, so it clips the children but
        // not the object itself.
        if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
            SDL_Rect clip = ScreenRect(mask->ClipRect());
            if (!clips_.empty()) {
                const SDL_Rect outer{clips_.back().x, clips_.back().y, clips_.back().w, clips_.back().h};
                SDL_IntersectRect(&outer, &clip, &clip);
            }
            clips_.push_back({clip.x, clip.y, clip.w, clip.h});
            ApplyClip();
            clipped = true;
        }
    }
    // A nested layer is drawn in its own turn.
    for (GameObject* child : object.Children())
        if (!Canvas::StartsNestedLayer(*child)) DrawUiTree(*child, scale);
    if (clipped) {
        // Each push is undone before returning, otherwise later siblings would be drawn under this
        // object's mask.
        clips_.pop_back();
        ApplyClip();
    }
}

bool SdlRenderer::ReadPixels(std::vector<std::uint8_t>& rgb, int& width, int& height) const {
    width = Width();
    height = Height();
    // Rows are packed without padding, matching the width * 3 pitch passed below; 640 by 480 needs
    // 921600 bytes.
    rgb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width * 3) != 0) {
        Log::Warning("cannot read the frame: ", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::SaveScreenshot(const std::string& path) {
    DrawFrame();
    int w = 0, h = 0;
    // Pixels are read before presenting, since SDL does not keep the back buffer's contents valid
    // after SDL_RenderPresent.
    if (!ReadPixels(scratch_, w, h)) return false;
    // PNG support is started on the first screenshot only. After a failure imageUp_ stays false,
    // so the next call tries again.
    if (!imageUp_) {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Warning("no PNG support: ", IMG_GetError());
            return false;
        }
        imageUp_ = true;
    }
    // The surface borrows scratch_ rather than copying it, so the buffer must not be resized or
    // changed until the surface is freed.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(scratch_.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!shot) {
        Log::Warning("cannot capture the frame: ", SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(shot, path.c_str()) == 0;
    if (!ok) Log::Warning("cannot write the screenshot ", path, ": ", IMG_GetError());
    SDL_FreeSurface(shot);
    // The window shows what was captured.
    if (!surface_) SDL_RenderPresent(renderer_);
    return ok;
}

}  // namespace Engine
