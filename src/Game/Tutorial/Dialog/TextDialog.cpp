// Typing a series of texts.
#include "Game/Tutorial/Dialog/TextDialog.h"

#include "Kelbo/Localization/Localization.h"
#include "engine/Core/Time.h"
#include "engine/UI/RichText.h"

namespace Game::Tutorial::Dialog {
namespace {

constexpr double MinimumInterval = 0.001;  // seconds: at least one frame per character

// Bytes of the UTF-8 sequence that starts with this byte (1 for a stray continuation byte, so nothing loops).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// The length of the markup tag at pos, or 0 when what starts there is not a tag the text renderer knows (it
// then shows as letters and is typed as letters).
std::size_t TagLength(const std::string& text, std::size_t pos) {
    if (text[pos] != '<') return 0;
    const std::size_t close = text.find('>', pos);
    if (close == std::string::npos) return 0;
    const std::string candidate = text.substr(pos, close - pos + 1);
    return Engine::StripRichText(candidate).empty() ? candidate.size() : 0;
}

}  // namespace

std::vector<std::size_t> TextDialog::CharacterCuts(const std::string& text) {
    std::vector<std::size_t> cuts;
    std::size_t pos = 0;
    // Tags before the first letter go with it.
    while (pos < text.size()) {
        const std::size_t tag = TagLength(text, pos);
        if (tag == 0) break;
        pos += tag;
    }
    while (pos < text.size()) {
        pos += SequenceLength(static_cast<unsigned char>(text[pos]));
        if (pos > text.size()) pos = text.size();
        for (std::size_t tag; pos < text.size() && (tag = TagLength(text, pos)) != 0;) pos += tag;
        cuts.push_back(pos);
    }
    return cuts;
}

void TextDialog::Init() {
    _localization = Kelbo::Localization::Localization::Instance();
}

void TextDialog::ShowText(const std::vector<std::string>& dialogs) {
    if (_typing.IsRunning()) StopRoutine(_typing);
    _nextStep = false;
    _typing = StartRoutine(Typing(dialogs));
}

void TextDialog::Show(const std::string& text) {
    if (Engine::Text* display = _textDisplay.Get()) display->SetText(text);
}

Engine::Routine TextDialog::Typing(std::vector<std::string> dialogs) {
    for (const std::string& key : dialogs) {
        // Without a localization the key is typed as it stands, as a missing key is.
        const std::string text = _localization ? _localization->GetValue(key) : key;
        const std::vector<std::size_t> cuts = CharacterCuts(text);
        double intervalSum = 0;
        for (std::size_t i = 1; i <= cuts.size(); ++i) {
            if (_nextStep) {
                _nextStep = false;
                Show(text);
                break;
            }
            const std::size_t cut = cuts[i - 1];
            Show(text.substr(0, cut) + HiddenMarkup + text.substr(cut));
            while (intervalSum < MinimumInterval && !_nextStep) {
                intervalSum += Engine::Time::DeltaTime();
                co_await Engine::NextFrame{};
            }
            intervalSum = 0;
        }
        while (!_nextStep) co_await Engine::NextFrame{};
        _nextStep = false;
    }
    Ended.Raise();
}

void TextDialog::OnDestroy() {
    if (_typing.IsRunning()) StopRoutine(_typing);
}

}  // namespace Game::Tutorial::Dialog
