// A series of texts for the dialog box: localization keys shown in order, and what the box does after them.
#pragma once

#include <string>
#include <vector>

#include "Game/Tutorial/Dialog/DialogType.h"

namespace Game::Tutorial::Dialog {

struct BigDialogData {
    Dialog::DialogType DialogType = Dialog::DialogType::AlwaysOpen;
    std::vector<std::string> Dialogs;
};

}  // namespace Game::Tutorial::Dialog
