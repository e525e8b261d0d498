// Empties what a bought manager collects by itself and tells its value; 0 while the manager is not bought.
#pragma once

namespace Game::Acruals {

class IAutoCollector {
public:
    virtual ~IAutoCollector() = default;
    virtual double TryCollect() = 0;
};

}  // namespace Game::Acruals
