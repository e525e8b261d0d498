// Reports each purchase made with the buy button on the same scene object as one analytics event.
#pragma once

#include <string>

#include "Kelbo/Purchased/IPurchase.h"
#include "engine/Core/Component.h"
#include "engine/Core/Ref.h"

namespace Kelbo::Analytics {

class PurchaseAnalytics : public Engine::Component {
public:
    explicit PurchaseAnalytics(std::string event) : _event(std::move(event)) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPurchased();

    std::string _event;
    Engine::Ref<Kelbo::Purchased::IPurchase<>> _purchase;
};

}  // namespace Kelbo::Analytics
