// A setting flag that remembers whether the player ever chose it.
#include "Kelbo/Settings/SettingsBoolValue.h"

namespace Kelbo::Settings {

SettingsBoolValue::SettingsBoolValue(const SettingsBoolValueData& data) : BoolValue(data.Value) {
    _isInitialized = true;
    if (data.IsInitialized) {
        _isAuto = data.IsAuto;
    } else {
        _isAuto = true;
        SetValue(true);
    }
}

void SettingsBoolValue::Set(bool value) {
    _isAuto = false;
    SetValue(value);
}

SettingsBoolValueData SettingsBoolValue::GetData() const { return {_isInitialized, _isAuto, Value()}; }

}  // namespace Kelbo::Settings
