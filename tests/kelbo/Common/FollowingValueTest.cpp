// Values that follow another value: they let go of it when destroyed or retargeted.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Kelbo/Common/Values/Changeable/ChangeableDoubleValue.h"
#include "Kelbo/Common/Values/DoubleValue.h"
#include "Kelbo/Common/Values/IntValue.h"
#include "Kelbo/Common/Values/VariableDoubleValue.h"
#include "Kelbo/Common/Values/Wrappers/DoubleToIntValueWrapper.h"
#include "Kelbo/Common/Values/Wrappers/IntToDoubleValueWrapper.h"
#include "Kelbo/Common/Values/Wrappers/IntToLongValueWrapper.h"

using namespace Kelbo::Common::Values;

namespace {

struct Sources {
    IntValue number{3};
    DoubleValue real{2.5};
};

struct FollowerCase {
    const char* title;
    // Makes a follower of one of the sources and tells how many handlers that source then has.
    std::function<std::shared_ptr<void>(Sources&)> make;
    std::function<std::size_t(Sources&)> handlers;
};

std::size_t OnNumber(Sources& s) { return s.number.ValueChanged().Count(); }
std::size_t OnReal(Sources& s) { return s.real.ValueChanged().Count(); }

const FollowerCase kFollowers[] = {
    {"double to int", [](Sources& s) { return std::make_shared<Wrappers::DoubleToIntValueWrapper>(&s.real); }, OnReal},
    {"int to long", [](Sources& s) { return std::make_shared<Wrappers::IntToLongValueWrapper>(&s.number); }, OnNumber},
    {"int to double", [](Sources& s) { return std::make_shared<Wrappers::IntToDoubleValueWrapper>(&s.number); },
     OnNumber},
    {"variable double",
     [](Sources& s) { return std::make_shared<VariableDoubleValue<IValue<double>>>(&s.real); }, OnReal},
    {"changeable double",
     [](Sources& s) { return std::make_shared<Changeable::ChangeableDoubleValue<IValue<double>>>(&s.real); }, OnReal},
};

class Followers : public ::testing::TestWithParam<FollowerCase> {};

// A follower that died while its source lived used to stay subscribed, and the next write called freed memory.
TEST_P(Followers, LetGoOfTheSourceWhenDestroyed) {
    Sources sources;
    auto follower = GetParam().make(sources);
    EXPECT_EQ(GetParam().handlers(sources), 1u) << GetParam().title;
    follower.reset();
    EXPECT_EQ(GetParam().handlers(sources), 0u) << GetParam().title;
    sources.number.Set(4);  // the sanitizer build reports any call into the freed follower
    sources.real.Set(4.5);
}

INSTANTIATE_TEST_SUITE_P(Table, Followers, ::testing::ValuesIn(kFollowers));

TEST(Followers, ASwappedBaseIsLeftAndTheNewOneFollowedOnce) {
    DoubleValue first(1.0), second(7.0);
    Changeable::ChangeableDoubleValue<IValue<double>> value(&first);
    std::vector<double> changes;
    value.Changed.Add([&](double last, double current) {
        changes.push_back(last);
        changes.push_back(current);
    });
    value.Set(&second);
    value.Set(&second);  // the same base again: still one handler on it
    first.Set(2.0);
    second.Set(8.0);
    EXPECT_EQ(first.ValueChanged().Count(), 0u);
    EXPECT_EQ(second.ValueChanged().Count(), 1u);
    EXPECT_EQ(value.Value(), 8.0);
    EXPECT_EQ(changes, (std::vector<double>{1.0, 7.0, 7.0, 7.0, 7.0, 8.0}));
}

TEST(Followers, ARetargetedDefaultIntToDoubleWrapperLetsGoWhenDestroyed) {
    IntValue later(5);
    {
        Wrappers::IntToDoubleValueWrapper wrapper;
        EXPECT_EQ(wrapper.Value(), 0.0);
        wrapper.SetValue(&later);
        EXPECT_EQ(wrapper.Value(), 5.0);
        later.Set(6);
        EXPECT_EQ(wrapper.Value(), 6.0);
    }
    EXPECT_TRUE(later.ValueChanged().Empty());
}

}  // namespace
