// Textures of rendered text runs, kept across frames: one per font, size, text and colour. Entries not used for
// a number of frames are freed, and past its limits the least recently used go first; entries used in the
// current frame stay until its end, so their textures can still be drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

struct TextTextureCacheLimits {
    std::size_t maxEntries = 512;
    std::size_t maxPixels = 8u << 20;  // about 32 MB of texture memory
    std::int64_t idleFrames = 300;     // unused this many frames: freed
};

class TextTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    explicit TextTextureCache(SDL_Renderer* renderer, TextTextureCacheLimits limits = {});
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The texture of the text in the font (fontId names the face and size) and colour (0xRRGGBBAA), made on
    // first use; an entry with no texture when the text cannot be drawn. Valid until the next EndFrame.
    const Entry& Get(TTF_Font* font, const std::string& fontId, const std::string& text, std::uint32_t rgba);
    // Frees entries that were idle too long; call once a frame after drawing.
    void EndFrame();
    void Clear();

    std::size_t Size() const { return entries_.size(); }
    std::size_t Pixels() const { return pixels_; }
    std::int64_t Created() const { return created_; }
    std::int64_t Hits() const { return hits_; }

private:
    struct Node {
        std::string key;
        Entry entry;
        std::int64_t lastUsed = 0;
    };
    void Evict(std::list<Node>::iterator it);
    bool OverLimits() const;

    SDL_Renderer* renderer_;
    TextTextureCacheLimits limits_;
    std::list<Node> lru_;  // most recently used first
    std::unordered_map<std::string, std::list<Node>::iterator> entries_;
    std::size_t pixels_ = 0;
    std::int64_t frame_ = 0;
    std::int64_t created_ = 0;
    std::int64_t hits_ = 0;
};

}  // namespace Engine
