// The SDL2 renderer: the world through Camera::Main() as flat-shaded triangles (far to near), then the
// interface canvases over it (rectangles, fills, texts through a texture cache, icons as glyphs of an icon font).
// It draws into a window, or into an offscreen software target so frames can be captured anywhere.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math/Math.h"
#include "engine/Rendering/IRenderer.h"
#include "engine/Rendering/TextTextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;
struct SDL_Window;

namespace Engine {

class Canvas;
class GameObject;
class Image;
class RectTransform;
class Text;
class WorldFrame;
struct WorldLabelItem;

class SdlRenderer : public IRenderer {
public:
    // Draws into the window (which must outlive the renderer); null with the reason logged when SDL refuses.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window);
    // Draws into a software surface of this size; needs no display.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, TextTextureCacheLimits limits = {});
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the frame and shows it.
    void RenderFrame() override;
    long long FramesRendered() const override { return frames_; }
    // Colours of the background, behind the world, from the top of the screen to the bottom.
    static constexpr Color kBackgroundTop{0.20f, 0.25f, 0.32f, 1};
    static constexpr Color kBackgroundBottom{0.12f, 0.15f, 0.20f, 1};
    // Draws the frame without showing it.
    void DrawFrame();

    // The pixels of the frame last drawn, three bytes (red, green, blue) a pixel, rows from the top.
    bool ReadPixels(std::vector<std::uint8_t>& rgb, int& width, int& height) const;
    // Draws the current state and writes it as a PNG; false (with the reason logged) when it cannot.
    bool SaveScreenshot(const std::string& path);

    int Width() const;
    int Height() const;
    const TextTextureCache& TextCache() const { return *texts_; }
    // The last frame's count of world items drawn (boxes, figures, polygons, particle bursts, labels).
    std::size_t WorldItemsDrawn() const { return worldItems_; }

private:
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, TextTextureCacheLimits limits);

    void DrawBackground();
    void DrawWorld();
    void DrawWorldTriangles(const WorldFrame& frame, std::size_t first, std::size_t count);
    void DrawUiTree(GameObject& object, float scale);
    void DrawLayer(Canvas& layer);
    void DrawImage(const Image& image, const RectTransform& rect);
    void DrawText(const Text& text, const RectTransform& rect, float scale);
    // A single line centred on (x, y) in target pixels (upper-left origin).
    void DrawLabel(const WorldLabelItem& label);
    void DrawCentred(TTF_Font* font, const std::string& fontId, const std::string& text, Color color, float x, float y);
    TTF_Font* Font(const char* path, int pixels, std::string& id);
    void ApplyClip();

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;  // the offscreen target, else null
    bool ttfUp_ = false;
    bool imageUp_ = false;
    std::unique_ptr<TextTextureCache> texts_;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    struct ClipRect {
        int x, y, w, h;
    };
    std::vector<ClipRect> clips_;
    std::vector<std::uint8_t> scratch_;
    std::vector<SDL_Vertex> runVertices_;
    std::unique_ptr<WorldFrame> world_;  // kept so its storage is reused frame after frame
    long long frames_ = 0;
    std::size_t worldItems_ = 0;
};

}  // namespace Engine
