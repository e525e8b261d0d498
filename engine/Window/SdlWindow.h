// Desktop window over SDL2: feeds mouse and keys to the engine input, and draws the interface canvases
// (rectangles, fills, texts with their colour runs, masks) each frame.
#pragma once

#include <memory>
#include <string>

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
    // Draws the interface and presents the frame.
    void Present();
    bool IsOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Engine
