// Checks a screenshot: a PNG of the expected size that is a drawn frame, not a blank one: at least MIN_COLOURS
// distinct colours and, when given, at least MIN_LIT_PERCENT of the pixels lit (a channel of 120 or more, far
// brighter than the background behind the world), which is where floors, walls and the interface are; and, when
// given, at most MAX_LIT_PERCENT lit (a dark window covering the station).
// Usage: png_check FILE WIDTH HEIGHT MIN_COLOURS [MIN_LIT_PERCENT [MAX_LIT_PERCENT]]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <unordered_set>

int main(int argc, char** argv) {
    if (argc < 5 || argc > 7) {
        std::fprintf(stderr, "usage: %s FILE WIDTH HEIGHT MIN_COLOURS [MIN_LIT_PERCENT [MAX_LIT_PERCENT]]\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[2]), height = std::atoi(argv[3]);
    const std::size_t minColours = static_cast<std::size_t>(std::atoi(argv[4]));
    const double minLitPercent = argc >= 6 ? std::atof(argv[5]) : 0;
    const double maxLitPercent = argc >= 7 ? std::atof(argv[6]) : 100;
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "%s: not a readable image: %s\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    if (!image) {
        std::fprintf(stderr, "%s: cannot convert: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    int status = 0;
    if (image->w != width || image->h != height) {
        std::fprintf(stderr, "%s: %dx%d, expected %dx%d\n", argv[1], image->w, image->h, width, height);
        status = 1;
    }
    std::unordered_set<std::uint32_t> colours;
    long long lit = 0;
    const auto* pixels = static_cast<const std::uint8_t*>(image->pixels);
    for (int y = 0; y < image->h; ++y)
        for (int x = 0; x < image->w; ++x) {
            const std::uint8_t* p = pixels + y * image->pitch + x * 3;
            colours.insert((std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2]);
            if (p[0] >= 120 || p[1] >= 120 || p[2] >= 120) ++lit;
        }
    const double litPercent = image->w * image->h > 0 ? 100.0 * static_cast<double>(lit) / (image->w * image->h) : 0;
    std::printf("%s: %dx%d, %zu colours, %.1f%% lit\n", argv[1], image->w, image->h, colours.size(), litPercent);
    if (litPercent < minLitPercent) {
        std::fprintf(stderr, "%s: too little drawn (%.1f%% lit, at least %.1f%% expected)\n", argv[1], litPercent,
                     minLitPercent);
        status = 1;
    }
    if (litPercent > maxLitPercent) {
        std::fprintf(stderr, "%s: too much lit (%.1f%% lit, at most %.1f%% expected)\n", argv[1], litPercent,
                     maxLitPercent);
        status = 1;
    }
    if (colours.size() < minColours) {
        std::fprintf(stderr, "%s: a blank frame (%zu colours, at least %zu expected)\n", argv[1], colours.size(),
                     minColours);
        status = 1;
    }
    SDL_FreeSurface(image);
    return status;
}
