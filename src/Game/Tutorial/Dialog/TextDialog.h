// Types the localized texts of a series into the dialog box one character at a time, and waits for the player's
// Next between texts: Next during typing completes the text, a further Next moves on.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Kelbo/Initialization/IThreadInitiation.h"
#include "Kelbo/Localization/ILocalization.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Routine.h"
#include "engine/UI/Text.h"

namespace Game::Tutorial::Dialog {

class TextDialog : public Engine::Component, public Kelbo::Initialization::IThreadInitiation {
public:
    // Hides the rest of a text that is still being typed: it is laid out but transparent.
    static constexpr const char* HiddenMarkup = "<alpha=#00>";

    Engine::Event<> Ended;

    // Scene data.
    void SetTextDisplay(Engine::Text* text) { _textDisplay = text; }

    // Takes the localization singleton.
    void Init() override;
    void NextStep() { _nextStep = true; }
    // Types the texts of the keys in order; a series already being typed stops first.
    void ShowText(const std::vector<std::string>& dialogs);
    bool IsTyping() const { return _typing.IsRunning(); }

    // The byte offsets at which a typed text may be cut: after each visible character (a whole UTF-8 sequence),
    // with the markup tags that follow it, so that no letter and no tag is ever split. One entry per character.
    static std::vector<std::size_t> CharacterCuts(const std::string& text);

    void OnDestroy() override;

private:
    Engine::Routine Typing(std::vector<std::string> dialogs);
    void Show(const std::string& text);

    Engine::Ref<Engine::Text> _textDisplay;
    Kelbo::Localization::ILocalization* _localization = nullptr;
    bool _nextStep = false;
    Engine::RoutineHandle _typing;
};

}  // namespace Game::Tutorial::Dialog
