// A store product's button: shows the price the listener gives and raises Purchased once the listener completes
// the purchase of this button's product.
#pragma once

#include <string>

#include "Kelbo/InAppPurchasing/KelboIAPListener.h"
#include "Kelbo/Localization/Localized/FormattedLocalizedTmp.h"
#include "engine/Core/Component.h"
#include "engine/Core/Event.h"
#include "engine/Core/Ref.h"
#include "engine/UI/Button.h"

namespace Kelbo::InAppPurchasing {

class PurchaseButton : public Engine::Component {
public:
    // Shown while the store has no price for the product.
    static constexpr const char* NoPrice = "-----";

    explicit PurchaseButton(std::string productId = {},
                            Localization::Localized::FormattedLocalizedTmp* priceDisplay = nullptr)
        : _productId(std::move(productId)), _priceDisplay(priceDisplay) {}

    Engine::Event<> Purchased;

    const std::string& ProductId() const { return _productId; }
    // Scene data: the pattern the price is shown in.
    void SetPriceDisplay(Localization::Localized::FormattedLocalizedTmp* display) { _priceDisplay = display; }
    void SetProductId(const std::string& productId);
    // True from a click until the store answers for the product clicked.
    bool IsPurchasing() const { return _isPurchasing; }

    // Binds the click of the button on this object.
    void Start() override;
    void OnDestroy() override;

private:
    void UpdatePrice();
    void ShowPrice(const std::string& price);
    void OnInitialized();
    void OnClick();
    void OnPurchased(std::string productId);
    void OnPurchaseFailed(std::string productId);
    void StopWaitingForPrice();
    void StopPurchasing();

    std::string _productId;
    Engine::Ref<Localization::Localized::FormattedLocalizedTmp> _priceDisplay;
    Engine::Ref<Engine::Button> _button;
    Engine::Ref<KelboIAPListener> _priceListener;     // waited on for its Initialized
    Engine::Ref<KelboIAPListener> _purchaseListener;  // waited on for the purchase's answer
    std::string _purchasingId;                        // the product of the purchase waiting for its answer
    bool _isPurchasing = false;
};

}  // namespace Kelbo::InAppPurchasing
