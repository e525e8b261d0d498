// SDL2 window: opening it and translating its events into the engine input.
#include "engine/Window/SdlWindow.h"

#include <SDL.h>

#include "engine/Core/Application.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputSource.h"
#include "engine/System/Log.h"

namespace Engine {

// Opens an SDL window and feeds its events into a queued input source that the engine reads
// through Input. Open must succeed before Pump is called, since it creates the source Pump writes
// to. Pump drains the waiting events and returns false once the user asks to quit. On destruction
// the source is detached from Input first, then the window is destroyed and SDL shut down.
struct SdlWindow::Impl {
    SDL_Window* window = nullptr;
    // Kept apart from the window, so SDL is still shut down when SDL_Init worked but creating the
    // window failed.
    bool videoUp = false;
    std::shared_ptr<QueuedInputSource> input;

    ~Impl() {
        if (window) SDL_DestroyWindow(window);
        if (videoUp) SDL_Quit();
    }
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}

SdlWindow::~SdlWindow() {
    // Another source may have been installed since Open; that one is left in place.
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
    Screen::SetSize(width, height);
    impl_->input = std::make_shared<QueuedInputSource>();
    Input::SetSource(impl_->input);
    return true;
}

bool SdlWindow::Pump() {
    SDL_Event event;
    auto& in = *impl_->input;
    // SDL counts y down from the top, the engine up from the bottom: in a window 600 high, y = 100
    // becomes 500. The height is read at each call, so a resize earlier in the queue already
    // counts.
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
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports the opposite sign, which is turned back here.
                const float notches = static_cast<float>(event.wheel.y) *
                                      (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                int x = 0, y = 0;
                SDL_GetMouseState(&x, &y);
                if (notches != 0) in.Scroll(notches, at(x, y));
                break;
            }
            case SDL_KEYDOWN:
                // Holding the key makes SDL repeat the event; only the first press is passed on.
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

bool SdlWindow::IsOpen() const { return impl_->window != nullptr; }

SDL_Window* SdlWindow::Handle() const { return impl_->window; }

}  // namespace Engine
