// Resource folders of the store's configuration.
#pragma once

namespace Game::Purchasing::Data {

struct Paths {
    static constexpr const char* Sets = "Purchasing/";
    static constexpr const char* Gems = "Purchasing/Gems/";
    static constexpr const char* AdsCoupons = "Purchasing/AdsCoupons/";
    static constexpr const char* Chests = "Purchasing/Chests/";
};

}  // namespace Game::Purchasing::Data
