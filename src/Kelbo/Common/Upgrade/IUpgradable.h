// A level that can be raised and lowered under a maximum.
#pragma once

#include "Kelbo/Common/Values/ISettable.h"
#include "Kelbo/Common/Values/IntValue.h"

namespace Kelbo::Common::Upgrade {

class IUpgradable : public virtual Values::ISettable<int> {
public:
    virtual Values::IntValue& MaxValue() = 0;
    virtual void Upgrade(int value) = 0;
    virtual void Worsen(int value) = 0;
    virtual bool IsMax() const = 0;
};

}  // namespace Kelbo::Common::Upgrade
