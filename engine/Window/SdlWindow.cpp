// SDL2 window implementation.
#include "engine/Window/SdlWindow.h"

#include <SDL.h>

#include "engine/Core/Application.h"
#include "engine/System/Log.h"

namespace Engine {

struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool open = false;
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() {
    if (impl_->renderer) SDL_DestroyRenderer(impl_->renderer);
    if (impl_->window) SDL_DestroyWindow(impl_->window);
    if (impl_->open) SDL_Quit();
}

bool SdlWindow::Open(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return false;
    }
    impl_->open = true;
    impl_->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                     SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!impl_->window) {
        Log::Warning(std::string("no window: ") + SDL_GetError());
        return false;
    }
    impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_ACCELERATED);
    if (!impl_->renderer) impl_->renderer = SDL_CreateRenderer(impl_->window, -1, SDL_RENDERER_SOFTWARE);
    Screen::SetSize(width, height);
    return impl_->renderer != nullptr;
}

bool SdlWindow::Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen::SetSize(event.window.data1, event.window.data2);
    }
    return true;
}

void SdlWindow::Present() {
    if (!impl_->renderer) return;
    SDL_SetRenderDrawColor(impl_->renderer, 36, 44, 58, 255);
    SDL_RenderClear(impl_->renderer);
    SDL_RenderPresent(impl_->renderer);
}

bool SdlWindow::IsOpen() const { return impl_->window != nullptr; }

}  // namespace Engine
