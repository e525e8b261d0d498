// Buys the next level of an upgradable thing with a fractional currency (money, reputation).
#pragma once

#include "Kelbo/Purchased/UpgradeButtonBase.h"

namespace Kelbo::Purchased {

class UpgradeButton : public UpgradeButtonBase<double> {
public:
    UpgradeButton(Engine::Button* button, Localization::Localized::Localized* priceDisplay)
        : UpgradeButtonBase(button, priceDisplay) {}

protected:
    void Render() override;
};

}  // namespace Kelbo::Purchased
