// Test helper: a runtime, button objects built inactive (so bindings come before the first enabling), and the
// objects the buttons are bound to, which outlive the runtime and are freed newest first.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Kelbo/Common/Increments/IIncrement.h"
#include "Kelbo/Common/Upgrade/IUpgradable.h"
#include "engine/Core/Runtime.h"
#include "engine/UI/Button.h"
#include "engine/UI/Text.h"

namespace PurchasedTest {

class Fixture : public ::testing::Test {
protected:
    template <class T, class... Args>
    T& Keep(Args&&... args) {
        auto kept = std::make_shared<T>(std::forward<Args>(args)...);
        kept_.items.push_back(kept);
        return *kept;
    }

    // An inactive object with a button on it.
    std::pair<Engine::GameObject*, Engine::Button*> ButtonObject(const std::string& name) {
        Engine::GameObject* object = runtime.CreateObject(name);
        object->SetActive(false);
        return {object, object->AddComponent<Engine::Button>()};
    }
    Engine::Text* TextObject(const std::string& name) {
        return runtime.CreateObject(name)->AddComponent<Engine::Text>();
    }

    struct Kept {
        std::vector<std::shared_ptr<void>> items;
        ~Kept() {
            while (!items.empty()) items.pop_back();
        }
    };
    Kept kept_;  // declared before the runtime, so freed after it
    Engine::Runtime runtime;
};

// A price curve over a level: the price of level n is prices[n] (the last one beyond the table); changing a
// price re-announces the curve, as a booster on a real curve would.
template <class T>
class PriceCurve : public Kelbo::Common::Increments::IIncrement<T> {
public:
    PriceCurve(Kelbo::Common::Upgrade::IUpgradable& level, std::vector<T> prices)
        : level_(level), prices_(std::move(prices)) {
        level_.ValueChanged().Add(this, &PriceCurve::OnLevel);
    }

    Engine::Event<T>& ValueChanged() override { return changed_; }
    T Value() const override { return At(level_.Value()); }
    int Level() const override { return level_.Value(); }
    T GetValueForCount(int count) override { return At(count); }
    T GetSumValueForNextCount(int count) override {
        T sum{};
        for (int i = 0; i < count; ++i) sum += At(level_.Value() + i);
        return sum;
    }
    T GetDifferentValueForNextCount(int count) override { return GetSumValueForNextCount(count); }
    int GetCountIterationForValue(double) override { return 1; }

    void SetPrice(int level, T price) {
        prices_.at(static_cast<std::size_t>(level)) = price;
        changed_.Raise(Value());
    }

private:
    T At(int level) const {
        const auto i = static_cast<std::size_t>(level < 0 ? 0 : level);
        return i < prices_.size() ? prices_[i] : prices_.back();
    }
    void OnLevel(int) { changed_.Raise(Value()); }

    Kelbo::Common::Upgrade::IUpgradable& level_;
    std::vector<T> prices_;
    Engine::Event<T> changed_;
};

}  // namespace PurchasedTest
