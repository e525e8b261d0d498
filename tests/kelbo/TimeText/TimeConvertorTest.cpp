// Time texts of every format, with the unit letters from the language table.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "Kelbo/Time/TimeConvertor.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Kelbo::Time::TimeConvertor;
using Kelbo::Time::TimeFormat;
using LocalizationTest::Scene;
using LocalizationTest::TempResources;

// Checks how TimeConvertor turns a number of seconds into text for each TimeFormat and how it
// picks its unit letters. The fixture writes the language tables first and then builds a scene
// with a localization, and the converter's static calls follow that localization without being
// handed it. One test switches the language within a scene, and another goes from no localization
// to a first and then a second one. The last test covers the integer division helper on its own,
// without files or a scene.
constexpr int English = 10;
constexpr int Russian = 30;

// Both languages get the same five keys. The medium minute differs from the short one in each
// table ("M" against "m"), so a format that reads the wrong key fails visibly.
void WriteUnits(TempResources& files) {
    files.Language("English", {{"short.day", "d"},
                               {"short.hour", "h"},
                               {"short.minute", "m"},
                               {"short.second", "s"},
                               {"medium.minute", "M"}});
    files.Language("Russian", {{"short.day", "д"},
                               {"short.hour", "ч"},
                               {"short.minute", "м"},
                               {"short.second", "с"},
                               {"medium.minute", "мин"}});
}

// The tables are written before the localization is added, so the letters are there when it
// starts. The scene is declared after the files and is therefore destroyed before them.
class TimeText : public ::testing::Test {
protected:
    void SetUp() override {
        WriteUnits(files);
        scene.AddSettings(Scene::Chosen(English));
        scene.AddLocalization();
    }
    TempResources files;
    Scene scene;
};

struct TimeCase {
    double seconds;
    TimeFormat format;
    const char* expected;
};

TEST_F(TimeText, EveryFormat) {
    // Worked case: 1000000 s holds 11 days (950400 s), and the remaining 49600 s hold 13 whole
    // hours, giving "11d : 13h". Both 5400 s (1.5 h) and 9000 s (2.5 h) give "2h", because a half
    // goes to the even number. TwoValues prints no letters and pads days too, so 183600 s (2 days
    // 3 hours) reads "02:03", and only the size of the input tells which units are meant.
    const TimeCase cases[] = {
        // Rounded to whole minutes or hours, halves to the even neighbour.
        {30, TimeFormat::OnlyMinutes, "0"},
        {89, TimeFormat::OnlyMinutes, "1"},
        {90, TimeFormat::OnlyMinutes, "2"},
        {150, TimeFormat::OnlyMinutes, "2"},
        {151, TimeFormat::OnlyMinutes, "3"},
        {150, TimeFormat::MinutesWithText, "2m"},
        {600, TimeFormat::MinutesWithMediumText, "10M"},
        {5400, TimeFormat::HoursWithText, "2h"},
        {9000, TimeFormat::HoursWithText, "2h"},
        {3599, TimeFormat::HoursWithText, "1h"},
        // The two largest units; days without a leading zero; fractions cut.
        {3600, TimeFormat::TwoValuesWithText, "01h : 00m"},
        {86400, TimeFormat::TwoValuesWithText, "1d : 00h"},
        {1000000, TimeFormat::TwoValuesWithText, "11d : 13h"},
        {125, TimeFormat::TwoValuesWithText, "02m : 05s"},
        {59.9, TimeFormat::TwoValuesWithText, "00m : 59s"},
        {90061, TimeFormat::ThreeValuesWithText, "1d : 01h : 01m"},
        {61, TimeFormat::ThreeValuesWithText, "00h : 01m : 01s"},
        {3661.9, TimeFormat::ThreeValuesWithText, "01h : 01m : 01s"},
        // Under a minute the uncut seconds with two decimals.
        {59.4, TimeFormat::UpToTwoValuesWithText, "59.4s"},
        {7.256, TimeFormat::UpToTwoValuesWithText, "7.26s"},
        {0, TimeFormat::UpToTwoValuesWithText, "0s"},
        {60, TimeFormat::UpToTwoValuesWithText, "01m : 00s"},
        {119.9, TimeFormat::UpToTwoValuesWithText, "01m : 59s"},
        {3725, TimeFormat::UpToTwoValuesWithText, "01h : 02m"},
        {90000, TimeFormat::UpToTwoValuesWithText, "1d : 01h"},
        // Total hours, not wrapped at a day.
        {360000, TimeFormat::OnlyHoursMinutes, "100:00"},
        {5459.9, TimeFormat::OnlyHoursMinutes, "01:30"},
        {360090, TimeFormat::HoursMinutesWithText, "100h : 01m"},
        {59.9, TimeFormat::HoursMinutesWithText, "00h : 00m"},
        {183600, TimeFormat::TwoValues, "02:03"},
        {7440, TimeFormat::TwoValues, "02:04"},
        {125.9, TimeFormat::TwoValues, "02:05"},
        // A number outside the enumeration reads as OnlyMinutes.
        {90, static_cast<TimeFormat>(42), "2"},
    };
    for (const TimeCase& c : cases)
        EXPECT_EQ(TimeConvertor::ToString(c.seconds, c.format), c.expected)
            << c.seconds << " s in format " << static_cast<int>(c.format);
}

// GetStringTime cuts fractions, so 3600.7 reads as exactly one hour. The saturated value is
// 2147483647 s: 24855 days take 2147472000 s, and the remaining 11647 s hold 3 whole hours.
TEST_F(TimeText, OfflineTimeUsesTwoUnits) {
    EXPECT_EQ(TimeConvertor::GetStringTime(3600.7), "01h : 00m");
    EXPECT_EQ(TimeConvertor::GetStringTime(90061), "1d : 01h");
    // Beyond the 32-bit range the seconds saturate instead of overflowing.
    EXPECT_EQ(TimeConvertor::GetStringTime(1e12), "24855d : 03h");
}

TEST_F(TimeText, UnitsFollowTheLanguage) {
    // The scene stays the same here, so the letters have to follow the change of language itself
    // and cannot be kept from the first use.
    scene.localization->SetLanguage(Russian);
    EXPECT_EQ(TimeConvertor::ToString(3600, TimeFormat::TwoValuesWithText), "01ч : 00м");
    EXPECT_EQ(TimeConvertor::ToString(600, TimeFormat::MinutesWithMediumText), "10мин");
    scene.localization->SetLanguage(English);
    EXPECT_EQ(TimeConvertor::ToString(61, TimeFormat::ThreeValuesWithText), "00h : 01m : 01s");
}

// Uses no fixture, because the first expectation needs a moment when this test has not yet created
// a localization. Without letters the digits and the separator are still printed.
TEST(TimeTextBinding, UnitsAreBoundOnceTheLocalizationExists) {
    TempResources files;
    WriteUnits(files);
    // Used before any localization: no unit letters yet.
    EXPECT_EQ(TimeConvertor::ToString(60, TimeFormat::UpToTwoValuesWithText), "01 : 00");
    {
        // The inner block destroys the Russian scene before the English one is built, so letters
        // kept from the first localization would show up in the last expectation.
        Scene scene;
        scene.AddSettings(Scene::Chosen(Russian));
        scene.AddLocalization();
        EXPECT_EQ(TimeConvertor::ToString(60, TimeFormat::UpToTwoValuesWithText), "01м : 00с");
    }
    // A later localization (a new scene) is followed as well.
    Scene scene;
    scene.AddSettings(Scene::Chosen(English));
    scene.AddLocalization();
    EXPECT_EQ(TimeConvertor::ToString(60, TimeFormat::UpToTwoValuesWithText), "01m : 00s");
}

// The second argument is both input and output: it goes in as the amount to split and comes back
// as the rest. For 7300 and a cycle of 3600 that is 2 units and a rest of 100.
TEST(TimeTextUnits, WholeCyclesAndTheRest) {
    struct Case {
        int cycle;
        std::int64_t remainder;
        std::int64_t units;
        std::int64_t rest;
    };
    // A cycle of 0 gives 0 units and leaves the amount whole instead of dividing by zero.
    // INT64_MIN divided by -1 has no 64-bit result, so that case expects INT64_MIN with a rest of
    // 0.
    const Case cases[] = {
        {3600, 7300, 2, 100}, {60, 59, 0, 59}, {0, 500, 0, 500}, {-1, INT64_MIN, INT64_MIN, 0}, {-1, 5, -5, 0}};
    for (const Case& c : cases) {
        // The call changes its argument, so it works on a copy and the table row stays const.
        std::int64_t remainder = c.remainder;
        EXPECT_EQ(TimeConvertor::GetIntegerNumberUnits(c.cycle, remainder), c.units) << c.cycle;
        EXPECT_EQ(remainder, c.rest) << c.cycle;
    }
}

}  // namespace
