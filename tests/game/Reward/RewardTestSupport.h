// Test helpers for rewards and the store: a runtime with the heartbeat and the reward accrual, a fake wall clock,
// the currencies rewards pay into, visitor kinds built in code and a log capture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Game/Core/World/Visitors/Data/VisitorConfig.h"
#include "Game/Purchasing/Reward/RewardAccrual.h"
#include "Kelbo/Ads/Disabling/DisabledAds.h"
#include "Kelbo/Boosters/Currency/BoosterDoubleCurrency.h"
#include "Kelbo/Common/Currency/DoubleCurrency.h"
#include "Kelbo/Common/Currency/IntCurrency.h"
#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/System/Log.h"
#include "support/SimulatedRun.h"

namespace RewardTests {

using Game::Core::World::Visitors::Data::VisitorConfig;

// A visitor kind whose cards run over `maximumLevel` levels, the first costing `price` cards and each further one
// `increase` more.
inline VisitorConfig Kind(int id, int maximumLevel, int price, int increase = 0) {
    VisitorConfig c;
    c.Id = id;
    c.Name = "visitor." + std::to_string(id);
    c.TrustLevel = {100.0, 1.5, 0, 5};
    c.Blueprints.MaximumLevel = maximumLevel;
    c.Blueprints.UpgradePrice = price;
    c.Blueprints.IncreaseUpgradePrice = increase;
    c.Blueprints.Bonus = 0.1;
    c.Blueprints.IncreaseBonus = 0.05;
    return c;
}

// Warnings and errors written while it lives.
class LogCapture {
public:
    LogCapture() {
        Engine::Log::SetSink([this](Engine::LogLevel level, const std::string& line) {
            if (level != Engine::LogLevel::Info) warnings.push_back(line);
        });
    }
    ~LogCapture() { Engine::Log::SetSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& part) const {
        for (const std::string& w : warnings)
            if (w.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> warnings;
};

// The heartbeat on, the wall clock at a fixed noon (UTC) moving only with Run, and the reward accrual of the scene.
class RewardFixture : public TestSupport::SimulatedRunTest {
protected:
    // Frames of 0.05 s (one heartbeat each) while the wall clock moves the same.
    RewardFixture() : SimulatedRunTest({.delta = 0.05}) {}
    void SetUp() override {
        ticker = runtime.CreateObject("ticker")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
        accrual = runtime.CreateObject("accrual")->AddComponent<Game::Purchasing::Reward::RewardAccrual>();
    }

    // The fixture's own currencies, ad removal and keys, with an optional drop table and calculator.
    Game::Purchasing::Reward::RewardAccrual::Receivers OwnReceivers(
        Game::Core::World::Visitors::VisitorsBlueprintCollection* blueprints = nullptr) {
        return {&money, &gems, &reputation, &disabledAds, &freeKeys, blueprints};
    }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
    Game::Purchasing::Reward::RewardAccrual* accrual = nullptr;

    Kelbo::Common::Currency::DoubleCurrency money{100.0};
    Kelbo::Common::Currency::IntCurrency gems{10};
    Kelbo::Boosters::Currency::BoosterDoubleCurrency reputation{0.0};
    Kelbo::Ads::Disabling::DisabledAds disabledAds{{}};
    Kelbo::Common::Currency::IntCurrency freeKeys{0};
};

}  // namespace RewardTests
