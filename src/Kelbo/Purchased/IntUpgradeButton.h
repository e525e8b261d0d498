// Buys the next level of an upgradable thing with a whole-unit currency (blueprint cards).
#pragma once

#include "Kelbo/Purchased/UpgradeButtonBase.h"

namespace Kelbo::Purchased {

class IntUpgradeButton : public UpgradeButtonBase<int> {
public:
    // With isRenderCurrentCurrency the price reads "held/price".
    IntUpgradeButton(Engine::Button* button, Localization::Localized::Localized* priceDisplay,
                     bool isRenderCurrentCurrency = false)
        : UpgradeButtonBase(button, priceDisplay), _isRenderCurrentCurrency(isRenderCurrentCurrency) {}

    void SetIsRenderCurrentCurrency(bool isRenderCurrentCurrency) {
        _isRenderCurrentCurrency = isRenderCurrentCurrency;
    }

protected:
    void Render() override;

private:
    bool _isRenderCurrentCurrency;
};

}  // namespace Kelbo::Purchased
