// JSON records and resource loading.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include <unistd.h>

#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"

namespace {

enum class Kind { None = 0, Big = 2 };

struct Inner {
    int Level = 0;
};
ENGINE_JSON_RECORD(Inner, Level)

struct Sample {
    bool IsOpen = false;
    int Count = 0;
    std::int64_t Stamp = 0;
    double Money = 0;
    Kind Type = Kind::None;
    std::string Name;
    std::vector<Inner> Items;
};
ENGINE_JSON_RECORD(Sample, IsOpen, Count, Stamp, Money, Type, Name, Items)

TEST(JsonRecord, WritesFieldsInDeclarationOrderWithoutWhitespace) {
    Sample s;
    s.IsOpen = true;
    s.Count = 3;
    s.Stamp = 133600000001234567LL;
    s.Money = 0.1;
    s.Type = Kind::Big;
    s.Name = "a\"b";
    s.Items = {{1}, {2}};
    EXPECT_EQ(Engine::ToJsonText(s),
              R"({"IsOpen":true,"Count":3,"Stamp":133600000001234567,"Money":0.1,"Type":2,"Name":"a\"b","Items":[{"Level":1},{"Level":2}]})");
}

TEST(JsonRecord, ReadsAnyOrderIgnoresUnknownAndDefaultsMissing) {
    auto s = Engine::FromJsonText<Sample>(R"({"Money":1e300,"Extra":[1,2],"Count":-4,"Type":2})", "test");
    EXPECT_EQ(s.Count, -4);
    EXPECT_EQ(s.Money, 1e300);
    EXPECT_EQ(s.Type, Kind::Big);
    EXPECT_FALSE(s.IsOpen);
    EXPECT_TRUE(s.Name.empty());
    EXPECT_TRUE(s.Items.empty());
}

TEST(JsonRecord, DoublesReadBackExactlyAndNonFiniteIsNeverWritten) {
    const double values[] = {0.1, 1.0 / 3.0, 123456789.123456789, 5e-324, std::numeric_limits<double>::max()};
    for (double v : values) {
        Sample s;
        s.Money = v;
        EXPECT_EQ(Engine::FromJsonText<Sample>(Engine::ToJsonText(s), "t").Money, v);
    }
    Sample bad;
    bad.Money = std::numeric_limits<double>::infinity();
    std::string text = Engine::ToJsonText(bad);
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_EQ(Engine::FromJsonText<Sample>(text, "t").Money, 0.0);
}

TEST(JsonRecord, MalformedTextNamesWhatWasRead) {
    try {
        Engine::FromJsonText<Sample>("{\"Count\":", "saved.data");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("saved.data"), std::string::npos);
    }
    EXPECT_THROW(Engine::FromJsonText<Sample>(R"({"Count":"three"})", "t"), std::exception);
}

TEST(Resources, LoadsByPathAndFolderInNameOrder) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("station-res-" + std::to_string(::getpid()));
    fs::create_directories(root / "Game/Rooms");
    std::ofstream(root / "Game/Rooms/b.json") << R"({"Level":2})";
    std::ofstream(root / "Game/Rooms/a.json") << R"({"Level":1})";
    std::ofstream(root / "Game/Bad.json") << R"({"Level":)";
    std::ofstream(root / "Localization.json") << R"({"Values":[]})";
    Engine::Resources::SetRoot(root.string());

    auto all = Engine::Resources::LoadAll("Game/Rooms/");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].path, "Game/Rooms/a");
    EXPECT_EQ(Engine::Resources::Read<Inner>(all[1]).Level, 2);
    EXPECT_TRUE(Engine::Resources::LoadJson("Localization").has_value());
    EXPECT_FALSE(Engine::Resources::LoadJson("Missing").has_value());
    EXPECT_TRUE(Engine::Resources::LoadAll("Nope/").empty());
    try {
        Engine::Resources::LoadJson("Game/Bad");
        FAIL() << "no error";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos);
    }
    Engine::Resources::SetRoot("");
    fs::remove_all(root);
}

}  // namespace

namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonDepth, DeepDocumentsAreRefusedWhileParsingAndShallowOnesRead) {
    EXPECT_NO_THROW(Engine::ParseJsonText(Nested(Engine::MaxJsonDepth - 1)));
    EXPECT_THROW(Engine::ParseJsonText(Nested(Engine::MaxJsonDepth + 1)), Engine::JsonError);
    // Deep enough to overflow the stack if it were ever built as a value.
    EXPECT_THROW(Engine::ParseJsonText(Nested(200000)), Engine::JsonError);
    EXPECT_THROW(Engine::ParseJsonText("{\"a\": 1"), Engine::JsonError);
    try {
        Engine::ParseJson(Nested(1000), "saved.data.kelbo");
        ADD_FAILURE() << "no error";
    } catch (const Engine::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("saved.data.kelbo"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos);
    }
}

}  // namespace

namespace {

struct Ranged {
    int Small = 0;
    std::int64_t Wide = 0;
    unsigned Count = 0;
    float Ratio = 0;
    Kind Type = Kind::None;
};
ENGINE_JSON_RECORD(Ranged, Small, Wide, Count, Ratio, Type)

TEST(JsonRecord, ANumberThatDoesNotFitItsFieldIsRefusedNamingTheField) {
    struct Case {
        const char* text;
        const char* field;  // nullptr: reads
    };
    const Case cases[] = {
        {R"({"Small":1e30})", "Small"},
        {R"({"Small":2147483648})", "Small"},
        {R"({"Small":-2147483649})", "Small"},
        {R"({"Small":-1e10})", "Small"},
        {R"({"Wide":9223372036854775808})", "Wide"},
        {R"({"Wide":1e19})", "Wide"},
        {R"({"Wide":9.3e18})", "Wide"},
        {R"({"Count":-1})", "Count"},
        {R"({"Count":4294967296})", "Count"},
        {R"({"Ratio":1e300})", "Ratio"},
        {R"({"Type":3000000000})", "Type"},
        {R"({"Small":2147483647,"Wide":-9223372036854775808,"Count":4294967295,"Ratio":3.5,"Type":2})", nullptr},
        {R"({"Small":-2147483648.9,"Wide":9.2e18})", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        if (!c.field) {
            EXPECT_NO_THROW(Engine::FromJsonText<Ranged>(c.text, "test"));
            continue;
        }
        try {
            Engine::FromJsonText<Ranged>(c.text, "test");
            ADD_FAILURE() << "read a number that does not fit";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.field, 0), 0u) << e.what();
        }
    }
}

TEST(JsonRecord, FractionsOfIntegerFieldsAreDroppedAndBoundsRead) {
    const Ranged r = Engine::FromJsonText<Ranged>(
        R"({"Small":-2147483648.9,"Wide":-9223372036854775808,"Count":4294967295,"Ratio":-3.5})", "test");
    EXPECT_EQ(r.Small, std::numeric_limits<int>::min());
    EXPECT_EQ(r.Wide, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r.Count, 4294967295u);
    EXPECT_EQ(r.Ratio, -3.5f);
    EXPECT_EQ(Engine::FromJsonText<Ranged>(R"({"Small":7.99})", "test").Small, 7);
}

TEST(JsonRecord, AWrongTypeIsRefused) {
    for (const char* text : {R"({"Small":"many"})", R"({"Wide":[1]})", R"({"Count":true})", R"({"Ratio":{}})"}) {
        SCOPED_TRACE(text);
        EXPECT_ANY_THROW(Engine::FromJsonText<Ranged>(text, "test"));
    }
}

}  // namespace

namespace {

struct Wide {
    float Ratio = 0;
    unsigned Count = 0;
    std::uint64_t Big = 0;
    std::vector<double> Values;
    std::vector<int> Ids;
    std::vector<std::string> Names;
    std::vector<std::vector<Inner>> Nested;
    Sample Part;
};
ENGINE_JSON_RECORD(Wide, Ratio, Count, Big, Values, Ids, Names, Nested, Part)

// The text is written straight from the fields: it must be the very text the Json value would dump.
TEST(JsonRecord, TextWrittenFromTheFieldsIsWhatTheJsonValueDumps) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Wide> cases(6);
    cases[1].Ratio = 0.1f;
    cases[1].Count = 4294967295u;
    cases[1].Big = std::numeric_limits<std::uint64_t>::max();
    cases[1].Values = {0.0, -0.0, 1850.0, 0.1, 1e20, 1e300, 5e-324, 123456789012345678.0, -2.5, nan, inf};
    cases[2].Ids = {std::numeric_limits<int>::min(), -1, 0, 7};
    cases[2].Names = {"", "a\"b\\c", "line\nbreak\ttab\x01", "Gare \xC3\xA9t\xC3\xA9"};
    cases[3].Nested = {{}, {{1}, {2}}, {{-3}}};
    cases[4].Part.Money = nan;
    cases[4].Part.Stamp = std::numeric_limits<std::int64_t>::min();
    cases[4].Part.Items = {{5}};
    cases[5].Ratio = -inf;
    cases[5].Part.Money = 1e-7;
    cases[5].Part.Type = Kind::Big;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Engine::ToJsonText(cases[i]), Engine::Json(cases[i]).dump());
    }
    // Text that is not UTF-8 is refused as the library refuses it.
    Sample bad;
    bad.Name = "\xFF\xFE";
    EXPECT_THROW(Engine::ToJsonText(bad), nlohmann::json::exception);
}

}  // namespace
