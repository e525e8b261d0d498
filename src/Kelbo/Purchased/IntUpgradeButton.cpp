// Price text of the whole-unit upgrade button.
#include "Kelbo/Purchased/IntUpgradeButton.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Kelbo::Purchased {

void IntUpgradeButton::Render() {
    Localization::Localized::Localized* display = PriceDisplay();
    if (!display) return;
    using ScientificNotation::ScientificNotationExtension;
    std::string text = ScientificNotationExtension::ToScnString(Price());
    if (_isRenderCurrentCurrency) text = ScientificNotationExtension::ToScnString(Currency()->Value()) + "/" + text;
    display->SetValue(text);
}

}  // namespace Kelbo::Purchased
