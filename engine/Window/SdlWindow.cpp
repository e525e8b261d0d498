// SDL2 window: input translation and a flat renderer for the interface tree.
#include "engine/Window/SdlWindow.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/Core/Application.h"
#include "engine/Core/GameObject.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSource.h"
#include "engine/System/Log.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/Image.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Text.h"

namespace Engine {
namespace {

constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

Uint8 Channel(float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A sprite with no picture of its own is drawn in a steady tint derived from its name, so distinct sprites
// stay distinguishable.
Color SpriteTint(const std::string& sprite) {
    if (sprite.empty()) return Color::White();
    std::uint32_t h = 2166136261u;
    for (unsigned char c : sprite) h = (h ^ c) * 16777619u;
    return Color{0.45f + (h & 0xFF) / 600.0f, 0.45f + ((h >> 8) & 0xFF) / 600.0f, 0.45f + ((h >> 16) & 0xFF) / 600.0f, 1};
}

}  // namespace

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool videoUp = false;
    bool ttfUp = false;
    std::map<int, TTF_Font*> fonts;
    std::shared_ptr<QueuedInputSource> input;
    std::vector<SDL_Rect> clips;

    ~Impl() {
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        if (ttfUp) TTF_Quit();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (videoUp) SDL_Quit();
    }

    int Height() const { return Screen::Height(); }

    SDL_Rect ToSdl(const Rect& r) const {
        return SDL_Rect{static_cast<int>(r.x), static_cast<int>(Height() - r.y - r.height), static_cast<int>(r.width + 0.5f),
                        static_cast<int>(r.height + 0.5f)};
    }

    TTF_Font* Font(int pixels) {
        pixels = std::clamp(pixels, 6, 200);
        auto it = fonts.find(pixels);
        if (it != fonts.end()) return it->second;
        TTF_Font* font = ttfUp ? TTF_OpenFont(kFontPath, pixels) : nullptr;
        fonts[pixels] = font;
        return font;
    }

    void ApplyClip() {
        if (clips.empty())
            SDL_RenderSetClipRect(renderer, nullptr);
        else
            SDL_RenderSetClipRect(renderer, &clips.back());
    }

    void DrawImage(const Image& image, const RectTransform& rect) {
        Rect r = rect.WorldRect();
        if (image.ImageType() == Image::Type::Filled) {
            if (image.Method() == Image::FillMethod::Horizontal)
                r.width *= image.FillAmount();
            else if (image.Method() == Image::FillMethod::Vertical)
                r.height *= image.FillAmount();
            else
                r.width *= image.FillAmount();  // radial fills are shown as a bar
        }
        Color tint = SpriteTint(image.Sprite());
        Color c = image.Color();
        const float alpha = image.DrawnAlpha();
        if (alpha <= 0) return;
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, Channel(c.r * tint.r), Channel(c.g * tint.g), Channel(c.b * tint.b), Channel(alpha));
        SDL_Rect s = ToSdl(r);
        SDL_RenderFillRect(renderer, &s);
    }

    void DrawText(const Text& text, const RectTransform& rect, float scale) {
        const float alpha = text.DrawnAlpha();
        if (alpha <= 0) return;
        TTF_Font* font = Font(static_cast<int>(text.FontSize() * scale + 0.5f));
        if (!font) return;
        Rect r = rect.WorldRect();
        SDL_Rect box = ToSdl(r);
        // Lay the coloured runs out left to right, breaking lines at '\n'.
        std::vector<std::vector<std::pair<SDL_Texture*, SDL_Rect>>> lines(1);
        for (const TextRun& run : text.Runs()) {
            std::size_t start = 0;
            while (start <= run.text.size()) {
                std::size_t end = run.text.find('\n', start);
                std::string piece = run.text.substr(start, end == std::string::npos ? std::string::npos : end - start);
                if (!piece.empty() && run.color.a > 0) {
                    SDL_Color col{Channel(run.color.r), Channel(run.color.g), Channel(run.color.b), Channel(run.color.a * alpha)};
                    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, piece.c_str(), col)) {
                        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
                        SDL_SetTextureAlphaMod(texture, col.a);
                        lines.back().push_back({texture, SDL_Rect{0, 0, surface->w, surface->h}});
                        SDL_FreeSurface(surface);
                    }
                }
                if (end == std::string::npos) break;
                lines.emplace_back();
                start = end + 1;
            }
        }
        const int lineHeight = TTF_FontLineSkip(font);
        const int total = lineHeight * static_cast<int>(lines.size());
        const float ax = AlignmentFraction(text.Alignment(), 0);
        const float ay = AlignmentFraction(text.Alignment(), 1);
        int y = box.y + static_cast<int>((box.h - total) * ay);
        for (auto& line : lines) {
            int width = 0;
            for (auto& [tex, dst] : line) width += dst.w;
            int x = box.x + static_cast<int>((box.w - width) * ax);
            for (auto& [tex, dst] : line) {
                dst.x = x;
                dst.y = y;
                SDL_RenderCopy(renderer, tex, nullptr, &dst);
                x += dst.w;
                SDL_DestroyTexture(tex);
            }
            y += lineHeight;
        }
    }

    void DrawTree(GameObject& object, float scale) {
        if (!object.ActiveInHierarchy()) return;
        auto* rect = object.GetComponent<RectTransform>();
        bool clipped = false;
        if (rect) {
            if (auto* image = object.GetComponent<Image>(); image && image->Enabled()) DrawImage(*image, *rect);
            if (auto* text = object.GetComponent<Text>(); text && text->Enabled()) DrawText(*text, *rect, scale);
            if (auto* mask = object.GetComponent<RectMask>(); mask && mask->Enabled()) {
                SDL_Rect clip = ToSdl(mask->ClipRect());
                if (!clips.empty()) SDL_IntersectRect(&clips.back(), &clip, &clip);
                clips.push_back(clip);
                ApplyClip();
                clipped = true;
            }
        }
        for (GameObject* child : object.Children()) DrawTree(*child, scale);
        if (clipped) {
            clips.pop_back();
            ApplyClip();
        }
    }
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() {
    if (impl_->input && Input::Source() == impl_->input) Input::SetSource(nullptr);
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return false;
    }
    impl_->videoUp = true;
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!impl_->window) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return false;
    }
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    if (!impl_->renderer) {
        Log::Warning(std::string("no renderer: ") + SDL_GetError());
        return false;
    }
    if (TTF_Init() == 0)
        impl_->ttfUp = true;
    else
        Log::Warning(std::string("no text rendering: ") + TTF_GetError());
    Screen::SetSize(width, height);
    impl_->input = std::make_shared<QueuedInputSource>();
    Input::SetSource(impl_->input);
    return true;
}

bool SdlWindow::Pump() {
    SDL_Event event;
    auto& in = *impl_->input;
    auto at = [&](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(Screen::Height() - y)}; };
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT: return false;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Screen::SetSize(event.window.data1, event.window.data2);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT) in.PointerDown(at(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT) in.PointerUp(at(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION: in.PointerMove(at(event.motion.x, event.motion.y)); break;
            case SDL_KEYDOWN:
                if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat) in.KeyDown(KeyCode::Escape);
                break;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE) in.KeyUp(KeyCode::Escape);
                break;
            default: break;
        }
    }
    return true;
}

void SdlWindow::Present() {
    SDL_Renderer* r = impl_->renderer;
    if (!r) return;
    SDL_SetRenderDrawColor(r, 36, 44, 58, 255);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_RenderClear(r);
    Canvas::ForceUpdateCanvases();
    for (Canvas* canvas : Canvas::ActiveCanvases()) impl_->DrawTree(canvas->gameObject(), canvas->ScaleFactor());
    SDL_RenderPresent(r);
}

bool SdlWindow::IsOpen() const { return impl_->window != nullptr; }

}  // namespace Engine
