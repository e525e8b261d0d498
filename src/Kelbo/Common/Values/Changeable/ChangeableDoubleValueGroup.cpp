// Running sum of changeable values: each member change moves the sum by its difference.
#include "Kelbo/Common/Values/Changeable/ChangeableDoubleValueGroup.h"

#include <algorithm>

namespace Kelbo::Common::Values::Changeable {

ChangeableDoubleValueGroup& ChangeableDoubleValueGroup::Add(Member* value) {
    _values.push_back(value);
    value->Changed.Add(this, &ChangeableDoubleValueGroup::OnMemberChanged);
    // Counts the starting reading once; later changes arrive only as differences, so without this
    // the sum stays short by that amount.
    _value += value->Value();
    _valueChanged.Raise(_value);
    return *this;
}

ChangeableDoubleValueGroup& ChangeableDoubleValueGroup::Remove(Member* value) {
    auto it = std::find(_values.begin(), _values.end(), value);
    if (it == _values.end()) return *this;
    _values.erase(it);
    value->Changed.Remove(this, &ChangeableDoubleValueGroup::OnMemberChanged);
    // Subtracts the present reading, since earlier differences are already in the sum: 12 with a
    // member at 5 leaves 7.
    _value -= value->Value();
    _valueChanged.Raise(_value);
    return *this;
}

void ChangeableDoubleValueGroup::OnMemberChanged(double last, double current) {
    // Avoids a pass over the members: at a sum of 10, a member going from 3 to 5 gives 12.
    _value += current - last;
    _valueChanged.Raise(_value);
}

}  // namespace Kelbo::Common::Values::Changeable
