// Random, list, conversion, enumeration, date and position helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Kelbo/Common/Enums.h"
#include "Kelbo/Common/Extensions/ConversionExtension.h"
#include "Kelbo/Common/Extensions/DateTimeExtension.h"
#include "Kelbo/Common/Extensions/Extension.h"
#include "Kelbo/Common/Extensions/ListExtension.h"
#include "Kelbo/Common/Extensions/RandomExtension.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Random.h"
#include "engine/System/WallClock.h"

namespace {

// Runs the helpers on inputs whose results can be worked out by hand. Random helpers draw from one
// current generator, which the tests replace with a scripted recorder or a seeded source and set
// back to null at the end, so both the bounds requested and the use of the result can be compared.
// Text is turned into enumerators through name tables specialised for the two enums declared
// first. Dates are tested as plain calendar values and again as instants under a changed time
// zone, and positions on a child whose parent is moved away from the origin.
enum class Fruit { None = 0, Apple = 1, Pear = 2, Ripe = 2 };
enum class Size { Small = 1, Big = 2 };

}  // namespace

// A specialisation has to stand in a namespace that encloses its template, so the unnamed
// namespace is closed before these tables and opened again after them.
template <>
struct Kelbo::Common::Extensions::EnumNames<Fruit> {
    // Pear and Ripe share the value 2, so each name needs its own row to be found by text.
    static constexpr std::pair<Fruit, std::string_view> Values[] = {
        {Fruit::None, "None"}, {Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}, {Fruit::Ripe, "Ripe"}};
};
template <>
struct Kelbo::Common::Extensions::EnumNames<Size> {
    // No row has the value 0, so a failed lookup gives a Size that has no name.
    static constexpr std::pair<Size, std::string_view> Values[] = {{Size::Small, "Small"}, {Size::Big, "Big"}};
};

namespace {

using namespace Kelbo::Common::Extensions;
using Engine::CivilTime;

// Hands out scripted values and records the bounds of every draw.
class RecordingRandom : public Engine::IRandom {
public:
    std::deque<int> ints;
    std::vector<std::pair<int, int>> intBounds;
    std::vector<std::pair<float, float>> floatBounds;

    // Scripted values are returned without a check against the bounds; an empty script gives the
    // lower bound.
    int Range(int a, int b) override {
        intBounds.emplace_back(a, b);
        if (ints.empty()) return a;
        const int v = ints.front();
        ints.pop_front();
        return v;
    }
    // Always answers with the upper bound, so a float result is known without a script.
    float Range(float a, float b) override {
        floatBounds.emplace_back(a, b);
        return b;
    }
};

class RandomExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        random = std::make_shared<RecordingRandom>();
        Engine::Random::SetCurrent(random);
    }
    // Sets the current generator back to null, so that the recorder does not serve later tests.
    void TearDown() override { Engine::Random::SetCurrent(nullptr); }

    std::shared_ptr<RecordingRandom> random;
};

TEST_F(RandomExtensionsTest, GetRandomDrawsAnIndexBelowTheCount) {
    const std::vector<int> list{10, 20, 30};
    // The first draw, 2, picks the third element, 30; the second is returned as the index itself.
    random->ints = {2, 0};
    EXPECT_EQ(ListExtension::GetRandom(list), 30);
    EXPECT_EQ(ListExtension::GetRandomIndex(list), 0);
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int, int>>{{0, 3}, {0, 3}}));

    const std::vector<int*> empty;
    // An empty list gives a default element, null for pointers. GetRandomIndex gives 0, which is
    // no valid position there, so a caller has to check for emptiness first.
    EXPECT_EQ(ListExtension::GetRandom(empty), nullptr);
    EXPECT_EQ(ListExtension::GetRandomIndex(empty), 0);

    const std::array<int, 2> array{7, 8};
    random->ints = {1};
    EXPECT_EQ(ListExtension::GetRandom(&array), 8);

    // Unlike an empty list, a null pointer throws; the message is compared word for word.
    const std::vector<int>* missing = nullptr;
    try {
        ListExtension::GetRandom(missing);
        FAIL() << "a missing list must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "IList is null or empty");
    }
}

TEST_F(RandomExtensionsTest, ShuffleDrawsFromZeroToIInclusive) {
    std::vector<char> letters{'a', 'b', 'c', 'd', 'e'};
    random->ints = {0, 3, 1, 1};  // j for i = 4, 3, 2, 1
    std::vector<char>& result = ListExtension::Shuffle(letters);
    EXPECT_EQ(&result, &letters);
    // i=4,j=0: ebcda; i=3,j=3: ebcda; i=2,j=1: ecbda; i=1,j=1: ecbda
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "ecbda");
    // For i = 4 down to 1 the upper bound is i + 1, so j may equal i and an element can stay where
    // it is. Five elements take four draws.
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}, {0, 2}}));

    random->intBounds.clear();
    std::vector<int> none;
    std::array<int, 1> one{42};
    // With no element or just one there is nothing to swap, so no draw is made.
    ListExtension::Shuffle(none);
    ListExtension::Shuffle(one);
    EXPECT_EQ(one[0], 42);
    EXPECT_TRUE(random->intBounds.empty());
}

TEST(ShuffleTest, EveryOrderComesOut) {
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(7));
    std::map<std::string, int> seen;
    // 600 shuffles over 6 orders average 100 each. The limits 60 and 140 lie more than four
    // standard deviations (about 9) away, and the fixed seed makes the counts repeatable.
    for (int n = 0; n < 600; ++n) {
        std::string s = "abc";
        ListExtension::Shuffle(s);
        ++seen[s];
    }
    Engine::Random::SetCurrent(nullptr);
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 60) << order;
        EXPECT_LT(count, 140) << order;
    }
}

TEST_F(RandomExtensionsTest, InclusiveRangesAndComparison) {
    random->ints = {3};
    EXPECT_EQ(Extension::GetRandom(Engine::Vector2Int{1, 3}), 3);
    EXPECT_EQ(Extension::GetRandom(Engine::Vector2Int{2, 2}), 2);
    // Both ends of the pair can come out, while the integer draw excludes its upper bound, so 1 is
    // added: {1, 3} asks for 1 to 4. {2, 2} asks for 2 to 3 and can give nothing but 2.
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int, int>>{{1, 4}, {2, 3}}));

    // The float pair is passed on unchanged, with nothing added to its upper end.
    EXPECT_EQ(Extension::GetRandom(Engine::Vector2{0.5f, 2.0f}), 2.0f);
    EXPECT_EQ(random->floatBounds, (std::vector<std::pair<float, float>>{{0.5f, 2.0f}}));

    random->intBounds.clear();
    random->ints = {5, 5};
    // The comparison is strict: 5 > 4 holds, 5 > 5 does not. Here the bounds 0 and 10 go to the
    // draw as given, without the added 1 of the inclusive range.
    EXPECT_TRUE(RandomExtension::IsRandomXYMoreZ(0, 10, 4));
    EXPECT_FALSE(RandomExtension::IsRandomXYMoreZ(0, 10, 5));
    EXPECT_EQ(random->intBounds, (std::vector<std::pair<int, int>>{{0, 10}, {0, 10}}));
}

TEST(InclusiveRangeTest, SeededDrawsReachBothEnds) {
    Engine::Random::SetCurrent(std::make_shared<Engine::SeededRandom>(3));
    std::map<int, int> seen;
    for (int n = 0; n < 200; ++n) ++seen[Extension::GetRandom(Engine::Vector2Int{1, 3})];
    for (int n = 0; n < 20; ++n) EXPECT_EQ(Extension::GetRandom(Engine::Vector2Int{2, 2}), 2);
    Engine::Random::SetCurrent(nullptr);
    // Three distinct keys with 1 as the smallest and 3 as the largest mean that 1, 2 and 3 all
    // came up and nothing else did.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.begin()->first, 1);
    EXPECT_EQ(seen.rbegin()->first, 3);
}

TEST(ListExtensionTest, RemoveLastAndDestroy) {
    std::vector<int> list{1, 2, 3};
    ListExtension::RemoveLast(list);
    EXPECT_EQ(list, (std::vector<int>{1, 2}));
    std::vector<int> empty;
    // pop_back on an empty vector would be undefined behaviour, so the helper has to test for
    // emptiness itself.
    EXPECT_THROW(ListExtension::RemoveLast(empty), std::out_of_range);

    Engine::Runtime runtime;
    std::vector<Engine::GameObject*> objects{runtime.CreateObject("a"), runtime.CreateObject("b")};
    // Destroy empties the list it is given, so the pointers are copied first to ask the objects
    // afterwards whether they live.
    const std::vector<Engine::GameObject*> kept = objects;
    ListExtension::Destroy(objects);
    EXPECT_TRUE(objects.empty());
    for (auto* o : kept) EXPECT_FALSE(o->IsAlive());

    struct Marker : Engine::Component {};
    Engine::GameObject* holder = runtime.CreateObject("holder");
    std::vector<Marker*> components{holder->AddComponent<Marker>()};
    // For a list of components it is the object holding each one that is destroyed, not just the
    // component.
    ListExtension::Destroy(components);
    EXPECT_TRUE(components.empty());
    EXPECT_FALSE(holder->IsAlive());
    runtime.Step(0.1f);
}

TEST(ConversionExtensionTest, UnitConversions) {
    // 90 / 60 has to keep its fraction; whole-number division would give 1.
    EXPECT_DOUBLE_EQ(ConversionExtension::FromSecondsToMinutes(90), 1.5);
    EXPECT_DOUBLE_EQ(ConversionExtension::FromSecondsToHours(5400), 1.5);
    EXPECT_DOUBLE_EQ(ConversionExtension::FromMinutesToSeconds(3), 180.0);
    // No int overflow on the way: the product is taken in double.
    EXPECT_DOUBLE_EQ(ConversionExtension::FromHoursToSeconds(1'000'000), 3.6e9);
    EXPECT_DOUBLE_EQ(ConversionExtension::ToPercent(0.25), 25.0);
}

TEST(ConversionExtensionTest, ToDoubleReadsTheInvariantForm) {
    const std::pair<const char*, double> good[] = {
        {"1.5", 1.5}, {" -2e3 ", -2000.0}, {"+0.25", 0.25}, {"7", 7.0}, {"0.1", 0.1}};
    // Compared exactly, without a tolerance, so the parsed number has to be the same double as the
    // literal.
    for (const auto& [text, value] : good) EXPECT_EQ(ConversionExtension::ToDouble(text), value) << text;
    // The whole text has to be a finite number. A decimal comma, trailing letters, a second sign,
    // an inner space or a value too large for double throws instead of giving a partial result.
    for (const char* text : {"1,5", "", "  ", "abc", "1.5x", "nan", "inf", "1e999", "+-1", "1 000"})
        EXPECT_THROW(ConversionExtension::ToDouble(text), std::invalid_argument) << text;
}

TEST(ConversionExtensionTest, PairsSplitAtSemicolon) {
    struct Case {
        const char* text;
        Engine::Vector2Int pair;
    };
    // Only the first two fields are read, so a third may be anything, even x. Spaces around a
    // field and a leading plus are accepted.
    const Case good[] = {{"3;4", {3, 4}}, {"3;4;5", {3, 4}}, {" -1 ; +2 ", {-1, 2}}, {"0;-7;x", {0, -7}}};
    for (const Case& c : good) {
        EXPECT_EQ(ConversionExtension::ToVector2Int(c.text), c.pair) << c.text;
        EXPECT_EQ(ConversionExtension::ToVector2(c.text),
                  Engine::Vector2(static_cast<float>(c.pair.x), static_cast<float>(c.pair.y)))
            << c.text;
    }
    // ToVector2 is as strict as ToVector2Int: 4.5 is refused even though a float could hold it.
    // 99999999999 fails because it does not fit in an int.
    for (const char* text : {"3", "3;", ";4", "a;4", "3;4.5", "99999999999;1", ""}) {
        EXPECT_THROW(ConversionExtension::ToVector2Int(text), std::invalid_argument) << text;
        EXPECT_THROW(ConversionExtension::ToVector2(text), std::invalid_argument) << text;
    }
}

TEST(ConversionExtensionTest, EnumerationsByExactName) {
    const std::string pear = "Pear";
    EXPECT_EQ(ConversionExtension::ToEnum<Fruit>("Apple"), Fruit::Apple);
    EXPECT_EQ(ConversionExtension::ToEnum<Fruit>(pear), Fruit::Pear);
    EXPECT_EQ(ConversionExtension::ToEnum<Fruit>("Ripe"), Fruit::Ripe);
    // Case matters, and a miss gives the enumerator with value 0 instead of an error. For Fruit
    // that is None, so a caller cannot tell a miss from the text "None".
    EXPECT_EQ(ConversionExtension::ToEnum<Fruit>("apple"), Fruit::None);
    EXPECT_EQ(ConversionExtension::ToEnum<Fruit>("Banana"), Fruit::None);
    EXPECT_EQ(ConversionExtension::ToEnum<Fruit>(nullptr), Fruit::None);
    EXPECT_EQ(ConversionExtension::ToEnum<Size>("big"), Size{0});
    EXPECT_EQ(ConversionExtension::ToEnum<Size>("Big"), Size::Big);

    EXPECT_EQ(Kelbo::Common::Enums::GetType<Fruit>("Pear"), Fruit::Pear);
    EXPECT_EQ(Kelbo::Common::Enums::GetType<Fruit>("PEAR"), Fruit::None);
    try {
        // GetType treats unknown names like ToEnum but differs on null: it throws where ToEnum
        // returns the zero value.
        Kelbo::Common::Enums::GetType<Fruit>(nullptr);
        FAIL() << "a missing text must throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "The value can not is null");
    }
}

// Parts left out are zero, so At with just a date means midnight.
CivilTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, std::int64_t subTicks = 0) {
    CivilTime c;
    c.year = year;
    c.month = month;
    c.day = day;
    c.hour = hour;
    c.minute = minute;
    c.second = second;
    c.subTicks = subTicks;
    return c;
}

TEST(DateTimeExtensionTest, NextDayWeekAndMonthOnTheCalendar) {
    struct Case {
        const char* what;
        // The pointer type picks the overload that takes a CivilTime; the same helpers also accept
        // an Instant.
        CivilTime (*next)(const CivilTime&);
        CivilTime from;
        CivilTime to;
    };
    // Each result is a midnight strictly after the input. 10 June 2024 is a Monday, so Sunday the
    // 9th moves one day, while Monday 00:00 itself moves a full week to the 17th. NextMonth goes
    // to the 1st and does not carry the day over, so 31 January gives 1 February.
    const Case cases[] = {
        {"week from Sunday", &DateTimeExtension::NextWeek, At(2024, 6, 9, 10), At(2024, 6, 10)},
        {"week from Monday midnight", &DateTimeExtension::NextWeek, At(2024, 6, 10), At(2024, 6, 17)},
        {"week from Wednesday", &DateTimeExtension::NextWeek, At(2024, 6, 12, 8, 30), At(2024, 6, 17)},
        {"week from Saturday night", &DateTimeExtension::NextWeek, At(2024, 6, 15, 23, 59, 59), At(2024, 6, 17)},
        {"week across the year", &DateTimeExtension::NextWeek, At(2024, 12, 31, 12), At(2025, 1, 6)},
        {"day in a leap February", &DateTimeExtension::NextDay, At(2024, 2, 28, 13), At(2024, 2, 29)},
        {"day after a leap day", &DateTimeExtension::NextDay, At(2024, 2, 29), At(2024, 3, 1)},
        {"day across the year", &DateTimeExtension::NextDay, At(2023, 12, 31, 23, 59, 59, 9'999'999), At(2024, 1, 1)},
        {"month across the year", &DateTimeExtension::NextMonth, At(2024, 12, 31), At(2025, 1, 1)},
        {"month from the 31st", &DateTimeExtension::NextMonth, At(2024, 1, 31, 18), At(2024, 2, 1)},
        {"month from the 1st", &DateTimeExtension::NextMonth, At(2024, 3, 1), At(2024, 4, 1)},
    };
    for (const Case& c : cases) EXPECT_EQ(c.next(c.from), c.to) << c.what << ": " << c.next(c.from).ToString();
}

// Runs in a fixed zone fourteen hours ahead of UTC, where the local date is a day ahead for most of the day.
class LocalZoneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string before setenv, which may invalidate the pointer from getenv. An
        // empty optional records that TZ was not set, so TearDown removes it instead of writing a
        // value.
        if (const char* tz = std::getenv("TZ")) saved = tz;
        // POSIX zone strings count hours west of UTC as positive, so the -14 here means local time
        // is UTC + 14.
        setenv("TZ", "UTC-14", 1);
    }
    void TearDown() override {
        if (saved) {
            setenv("TZ", saved->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
    }
    std::optional<std::string> saved;
};

TEST_F(LocalZoneTest, InstantsUseLocalMidnight) {
    // Sunday 10:00 local is Saturday 20:00 UTC; the next week starts at Monday 00:00 local.
    const Engine::Instant sunday = Engine::WallClock::FromLocal(At(2024, 6, 9, 10));
    // 10:00 less 14 hours is 20:00 on the day before. ASSERT ends the test here if the zone did
    // not take effect, since the checks below depend on it.
    ASSERT_EQ(Engine::WallClock::ToUtcCivil(sunday), At(2024, 6, 8, 20));

    const Engine::Instant week = DateTimeExtension::NextWeek(sunday);
    EXPECT_EQ(Engine::WallClock::ToLocal(week), At(2024, 6, 10));
    // Monday 00:00 local is Sunday 10:00 UTC. Working from the UTC date, Saturday the 8th, would
    // give Monday 00:00 UTC, 14 hours too late.
    EXPECT_EQ(Engine::WallClock::ToUtcCivil(week), At(2024, 6, 9, 10));

    EXPECT_EQ(Engine::WallClock::ToLocal(DateTimeExtension::NextDay(sunday)), At(2024, 6, 10));
    const Engine::Instant lastOfYear = Engine::WallClock::FromLocal(At(2024, 12, 31, 5));
    EXPECT_EQ(Engine::WallClock::ToLocal(DateTimeExtension::NextMonth(lastOfYear)), At(2025, 1, 1));
}

TEST(PositionExtensionTest, SettersReplaceOneComponent) {
    Engine::Runtime runtime;
    Engine::GameObject* parent = runtime.CreateObject("parent");
    Engine::GameObject* child = runtime.CreateObject("child", parent);
    // The child's world position is the parent's plus its own offset, (11, 22, 33), so world and
    // local setters give different results.
    parent->transform().SetPosition({10, 20, 30});
    child->transform().SetLocalPosition({1, 2, 3});
    Engine::Transform& t = child->transform();

    Extension::SetX(t, 5);
    EXPECT_EQ(t.Position(), Engine::Vector3(5, 22, 33));
    Extension::SetY(t, 0);
    EXPECT_EQ(t.Position(), Engine::Vector3(5, 0, 33));
    // The world position is now (5, 0, 30); less the parent's (10, 20, 30) that leaves the local
    // offset (-5, -20, 0).
    Extension::SetZ(t, 30);
    EXPECT_EQ(t.LocalPosition(), Engine::Vector3(-5, -20, 0));

    Extension::SetLocalX(t, 1);
    Extension::SetLocalY(t, 2);
    Extension::SetLocalZ(t, 3);
    EXPECT_EQ(t.LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(t.Position(), Engine::Vector3(11, 22, 33));

    // The vector overloads return a changed copy, so they work on a const vector and v keeps its
    // values between the two calls.
    const Engine::Vector3 v{1, 2, 3};
    EXPECT_EQ(Extension::SetY(v, 9), Engine::Vector3(1, 9, 3));
    EXPECT_EQ(Extension::SetZ(v, 9), Engine::Vector3(1, 2, 9));
}

}  // namespace
