// A setting flag that remembers whether the player ever chose it (IsAuto while not).
#pragma once

#include "Kelbo/Common/Values/BoolValue.h"
#include "Kelbo/Settings/SettingsBoolValueData.h"

namespace Kelbo::Settings {

class SettingsBoolValue : public Kelbo::Common::Values::BoolValue {
public:
    // A record never written by a game reads as on and automatic.
    explicit SettingsBoolValue(const SettingsBoolValueData& data);

    bool IsInitialized() const { return _isInitialized; }
    bool IsAuto() const { return _isAuto; }

    // The player's choice: no longer automatic, and listeners hear of a change only.
    void Set(bool value) override;

    SettingsBoolValueData GetData() const;

private:
    bool _isInitialized = false;
    bool _isAuto = false;
};

}  // namespace Kelbo::Settings
