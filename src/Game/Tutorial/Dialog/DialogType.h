// Whether the dialog box stays on screen after a series of texts or slides out.
#pragma once

#include <cstdint>

namespace Game::Tutorial::Dialog {

enum class DialogType : std::int32_t {
    AlwaysOpen = 0,
    CloseOnEnded = 1,
};

}  // namespace Game::Tutorial::Dialog
