// Shared behaviour of the localized text components.
#include "Kelbo/Localization/Localized/Localized.h"

#include "Kelbo/Localization/NumberText.h"
#include "engine/Core/GameObject.h"
#include "engine/UI/Text.h"

namespace Kelbo::Localization::Localized {

// Gives localized components their colour access and number handling. The text component is looked
// up on each call, not cached, so without one a colour read gives white and a colour write is
// dropped.
Engine::Text* Localized::FindTextRenderer() const { return GetComponent<Engine::Text>(); }

Engine::Color Localized::Color() const {
    Engine::Text* text = FindTextRenderer();
    return text ? text->Color() : Engine::Color::White();
}

void Localized::SetColor(Engine::Color color) {
    if (Engine::Text* text = FindTextRenderer()) text->SetColor(color);
}

// Passing a std::string reaches the derived class's override. In LocalizedTmp the number thus
// becomes the key: 5 is looked up as "5".
void Localized::SetValue(int value) { SetValue(NumberText::ToText(value)); }
void Localized::SetValue(std::int64_t value) { SetValue(NumberText::ToText(value)); }
void Localized::SetValue(float value) { SetValue(NumberText::ToText(value)); }
void Localized::SetValue(double value) { SetValue(NumberText::ToText(value)); }

}  // namespace Kelbo::Localization::Localized
