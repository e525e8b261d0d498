// Price text of the fractional-currency upgrade button.
#include "Kelbo/Purchased/UpgradeButton.h"

#include "Kelbo/ScientificNotation/ScientificNotationExtension.h"

namespace Kelbo::Purchased {

void UpgradeButton::Render() {
    if (Localization::Localized::Localized* display = PriceDisplay())
        display->SetValue(ScientificNotation::ScientificNotationExtension::ToScnString(Price(), 0));
}

}  // namespace Kelbo::Purchased
