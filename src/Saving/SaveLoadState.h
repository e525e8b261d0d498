// Outcome of one cloud save or load.
#pragma once

namespace Kelbo::Saving {

enum class SaveLoadState {
    InitializetionError = 0,
    AuthenticationError = 1,
    OpenFileError = 2,
    WrittenError = 3,
    ReadError = 4,
    Success = 5,
};

}  // namespace Kelbo::Saving
