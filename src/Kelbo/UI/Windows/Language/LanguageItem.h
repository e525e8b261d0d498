// One offered language in the language window: a click asks for it, the switch shows whether it is the choice.
#pragma once

#include "Kelbo/Localization/Languages.h"
#include "Kelbo/Switches/Common/ButtonSwitch.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"

namespace Kelbo::UI::Windows::Language {

class LanguageItem : public Engine::Component {
public:
    LanguageItem(Kelbo::Localization::Languages language, Kelbo::Switches::Common::ButtonSwitch* selectButton)
        : _language(language), _selectButton(selectButton) {}

    // Raised with the item's language on every click; the window decides what it changes.
    Engine::Event<Kelbo::Localization::Languages> Selected;

    Kelbo::Localization::Languages Language() const { return _language; }

    // On exactly when the player chose this language (a language followed automatically selects no item).
    void SetSelected(int language, bool isAutoLanguage);

    void Awake() override;
    void OnDestroy() override;

private:
    void OnClick();

    Kelbo::Localization::Languages _language;
    Engine::Ref<Kelbo::Switches::Common::ButtonSwitch> _selectButton;
    Engine::Ref<Engine::Button> _button;  // the one listened to
};

}  // namespace Kelbo::UI::Windows::Language
