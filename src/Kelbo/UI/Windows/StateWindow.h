// Where a window is in its opening and closing; a window that was never opened is Close.
#pragma once

#include <cstdint>

namespace Kelbo::UI::Windows {

enum class StateWindow : std::int32_t {
    Opening = 0,  // Open was called; the opening animation plays
    Open = 1,     // the opening animation finished
    Closing = 2,  // Close was called; the closing animation plays
    Close = 3,    // the closing animation finished, or never opened
};

}  // namespace Kelbo::UI::Windows
