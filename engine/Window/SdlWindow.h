// Desktop window over SDL2: owns the window and feeds its mouse and keys to the engine input. Drawing into it
// is the renderer's (engine/Rendering/SdlRenderer.h).
#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

class SdlWindow {
public:
    SdlWindow();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // False (with the reason logged) when no display can be opened.
    bool Open(const std::string& title, int width, int height);
    // Handles pending events; returns false once the player closed the window.
    bool Pump();
    bool IsOpen() const;
    SDL_Window* Handle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
