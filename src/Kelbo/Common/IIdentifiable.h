// Something known by an integer id.
#pragma once

namespace Kelbo::Common {

class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual int Id() const = 0;
};

}  // namespace Kelbo::Common
