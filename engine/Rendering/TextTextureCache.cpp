// Least-recently-used cache of text textures.
#include "engine/Rendering/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace Engine {

// Looks up rendered text by a key built from fontId, colour and text, and draws it through SDL_ttf
// only on a miss. The list holds the nodes in order of last use and the map holds iterators into
// it, so both must change together; Evict is the one place that removes from either. Get stamps
// entries with the current frame number, and EndFrame drops old ones before advancing it. Textures
// belong to the renderer, so the cache has to be cleared or destroyed while that renderer still
// exists.
TextTextureCache::TextTextureCache(SDL_Renderer* renderer, TextTextureCacheLimits limits)
    : renderer_(renderer), limits_(limits) {}

TextTextureCache::~TextTextureCache() {
    Clear();
}

const TextTextureCache::Entry& TextTextureCache::Get(TTF_Font* font, const std::string& fontId, const std::string& text,
                                                     std::uint32_t rgba) {
    // The font pointer is not part of the key, so two sizes of one face need different fontIds.
    std::string key;
    key.reserve(fontId.size() + text.size() + 10);
    key.append(fontId).push_back('\x1f');
    key.append(reinterpret_cast<const char*>(&rgba), sizeof rgba).push_back('\x1f');
    key.append(text);
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing relinks the node without moving it, so the iterator in the map and references
        // to the entry stay valid.
        lru_.splice(lru_.begin(), lru_, it->second);
        it->second->lastUsed = frame_;
        ++hits_;
        return it->second->entry;
    }
    Entry entry;
    if (font && !text.empty()) {
        // Red is the top byte: 0xFF8000C0 gives 255, 128, 0, 192.
        const SDL_Color color{static_cast<Uint8>(rgba >> 24), static_cast<Uint8>(rgba >> 16),
                              static_cast<Uint8>(rgba >> 8), static_cast<Uint8>(rgba)};
        if (SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), color)) {
            entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            entry.width = surface->w;
            entry.height = surface->h;
            SDL_FreeSurface(surface);
            if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        }
    }
    // A text that gave no texture is stored as well, so asking again is a hit rather than another
    // attempt.
    ++created_;
    lru_.push_front({key, entry, frame_});
    entries_.emplace(std::move(key), lru_.begin());
    pixels_ += static_cast<std::size_t>(entry.width) * static_cast<std::size_t>(entry.height);
    // Over the limits: the least recently used go, but none used this frame, whose textures may still be
    // waiting to be drawn; EndFrame trims the rest.
    while (OverLimits() && lru_.back().lastUsed < frame_) Evict(std::prev(lru_.end()));
    return lru_.front().entry;
}

bool TextTextureCache::OverLimits() const {
    return entries_.size() > limits_.maxEntries || pixels_ > limits_.maxPixels;
}

void TextTextureCache::EndFrame() {
    while (!lru_.empty() && frame_ - lru_.back().lastUsed >= limits_.idleFrames) Evict(std::prev(lru_.end()));
    // A frame that used more than the limits keeps only its most recent entries.
    while (OverLimits() && lru_.size() > 1) Evict(std::prev(lru_.end()));
    ++frame_;
}

void TextTextureCache::Clear() {
    while (!lru_.empty()) Evict(std::prev(lru_.end()));
}

// The map entry goes first because its key is read from the node that the last line destroys.
void TextTextureCache::Evict(std::list<Node>::iterator it) {
    if (it->entry.texture) SDL_DestroyTexture(it->entry.texture);
    pixels_ -= static_cast<std::size_t>(it->entry.width) * static_cast<std::size_t>(it->entry.height);
    entries_.erase(it->key);
    lru_.erase(it);
}

}  // namespace Engine
