// What the store tells about one product: its price text, ready to show.
#pragma once

#include <string>
#include <utility>

namespace Kelbo::InAppPurchasing {

class KelboProduct {
public:
    explicit KelboProduct(std::string priceValue) : _priceValue(std::move(priceValue)) {}

    const std::string& PriceValue() const { return _priceValue; }

private:
    std::string _priceValue;
};

}  // namespace Kelbo::InAppPurchasing
