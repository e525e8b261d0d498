// Where a capacity display writes its text; the localized text component implements it.
#pragma once

#include <string>

namespace Kelbo::Common::Capacity {

class ITextTarget {
public:
    virtual ~ITextTarget() = default;
    virtual void SetValue(std::string text) = 0;
};

}  // namespace Kelbo::Common::Capacity
