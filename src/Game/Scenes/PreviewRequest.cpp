/*
 * Waits for the initializer's signal and then opens the request; one given through SetRequest
 * before Awake wins over the environment variable, and an empty one connects nothing.
 */
#include "Game/Scenes/PreviewRequest.h"

#include <cstdlib>

#include "Kelbo/Initialization/Initializer.h"

namespace Game::Scenes {

void PreviewRequest::Awake() {
    if (_request.empty())
        if (const char* value = std::getenv(_variable)) _request = value;
    if (_request.empty()) return;
    _initialized = Kelbo::Initialization::Initializer::Initialized.Connect([this] {
        _initialized.Reset();
        Open();
    });
}

void PreviewRequest::OnDestroy() {
    _initialized.Reset();
}

}  // namespace Game::Scenes
