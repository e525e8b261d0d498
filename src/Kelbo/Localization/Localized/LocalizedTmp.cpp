// Text component that shows its key's text.
#include "Kelbo/Localization/Localized/LocalizedTmp.h"

#include "engine/Rendering/WorldLabel.h"
#include "engine/UI/Text.h"

namespace Kelbo::Localization::Localized {

void LocalizedTmp::Awake() { Bind(); }

// The station's world is loaded before the interface that holds the localization: its labels look once more
// before their first frame.
void LocalizedTmp::Start() {
    if (!_localization) Bind();
}

void LocalizedTmp::Bind() {
    Localization* localization = Localization::Instance();
    if (!localization) return;
    _localization = localization;
    localization->LanguageChanged().Add(this, &LocalizedTmp::OnLanguageChanged);
    Show(localization->GetValue(_key));
}

void LocalizedTmp::OnDestroy() {
    if (Localization* localization = _localization.Get())
        localization->LanguageChanged().Remove(this, &LocalizedTmp::OnLanguageChanged);
    _localization = nullptr;
}

void LocalizedTmp::OnLanguageChanged(ILocalization* localization) { Show(localization->GetValue(_key)); }

void LocalizedTmp::SetValue(const std::string& value) {
    _key = value;
    // Without a localization there is no table to look in: the value is shown as it stands.
    Localization* localization = Localization::Instance();
    Show(localization ? localization->GetValue(value) : value);
}

void LocalizedTmp::Show(const std::string& text) {
    if (!_textMeshPro) _textMeshPro = FindTextRenderer();
    if (Engine::Text* renderer = _textMeshPro.Get())
        renderer->SetText(text);
    else if (auto* label = GetComponent<Engine::WorldLabel>())
        label->SetText(text);
}

}  // namespace Kelbo::Localization::Localized
