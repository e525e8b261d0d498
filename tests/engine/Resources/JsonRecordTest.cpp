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

// Covers the path from record to JSON text and back, then loading such text from files, and last
// the nesting limit of the parser. The record tests work purely in memory. The resource test
// builds a temporary folder and points the shared resource root at it, so it has to restore that
// root before it ends.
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
    // Odd and far above 2^53, so a detour through double would change its last digits.
    s.Stamp = 133600000001234567LL;
    s.Money = 0.1;
    s.Type = Kind::Big;
    s.Name = "a\"b";
    s.Items = {{1}, {2}};
    EXPECT_EQ(Engine::ToJsonText(s),
              R"({"IsOpen":true,"Count":3,"Stamp":133600000001234567,"Money":0.1,"Type":2,"Name":"a\"b","Items":[{"Level":1},{"Level":2}]})");
}

TEST(JsonRecord, ReadsAnyOrderIgnoresUnknownAndDefaultsMissing) {
    // The list under Extra has no matching field and is skipped whole; the fields not mentioned
    // keep their member initialisers.
    auto s = Engine::FromJsonText<Sample>(R"({"Money":1e300,"Extra":[1,2],"Count":-4,"Type":2})", "test");
    EXPECT_EQ(s.Count, -4);
    EXPECT_EQ(s.Money, 1e300);
    EXPECT_EQ(s.Type, Kind::Big);
    EXPECT_FALSE(s.IsOpen);
    EXPECT_TRUE(s.Name.empty());
    EXPECT_TRUE(s.Items.empty());
}

TEST(JsonRecord, DoublesReadBackExactlyAndNonFiniteIsNeverWritten) {
    // Chosen to strain the printed digits: 1/3 has no short decimal form, and 5e-324 is the
    // smallest positive double.
    const double values[] = {0.1, 1.0 / 3.0, 123456789.123456789, 5e-324, std::numeric_limits<double>::max()};
    for (double v : values) {
        Sample s;
        s.Money = v;
        EXPECT_EQ(Engine::FromJsonText<Sample>(Engine::ToJsonText(s), "t").Money, v);
    }
    Sample bad;
    // JSON has no way to write infinity. The text must still read back, and the value returns as
    // 0.
    bad.Money = std::numeric_limits<double>::infinity();
    std::string text = Engine::ToJsonText(bad);
    EXPECT_EQ(text.find("null"), std::string::npos);
    EXPECT_EQ(Engine::FromJsonText<Sample>(text, "t").Money, 0.0);
}

TEST(JsonRecord, MalformedTextNamesWhatWasRead) {
    try {
        // The text breaks off after the colon, so this is a parse error; the "three" case further
        // down is valid JSON of the wrong kind.
        Engine::FromJsonText<Sample>("{\"Count\":", "saved.data");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("saved.data"), std::string::npos);
    }
    EXPECT_THROW(Engine::FromJsonText<Sample>(R"({"Count":"three"})", "t"), std::exception);
}

TEST(Resources, LoadsByPathAndFolderInNameOrder) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder.
    fs::path root = fs::temp_directory_path() / ("station-res-" + std::to_string(::getpid()));
    fs::create_directories(root / "Game/Rooms");
    // Written before a.json, so creation order cannot pass for name order.
    std::ofstream(root / "Game/Rooms/b.json") << R"({"Level":2})";
    std::ofstream(root / "Game/Rooms/a.json") << R"({"Level":1})";
    // Lies outside Game/Rooms, so loading that folder does not meet the broken file.
    std::ofstream(root / "Game/Bad.json") << R"({"Level":)";
    std::ofstream(root / "Localization.json") << R"({"Values":[]})";
    Engine::Resources::SetRoot(root.string());

    auto all = Engine::Resources::LoadAll("Game/Rooms/");
    ASSERT_EQ(all.size(), 2u);
    // Resource paths carry no ".json" and start at the root.
    EXPECT_EQ(all[0].path, "Game/Rooms/a");
    EXPECT_EQ(Engine::Resources::Read<Inner>(all[1]).Level, 2);
    EXPECT_TRUE(Engine::Resources::LoadJson("Localization").has_value());
    // A missing file gives an empty result and a missing folder an empty list; a file that exists
    // but does not parse throws.
    EXPECT_FALSE(Engine::Resources::LoadJson("Missing").has_value());
    EXPECT_TRUE(Engine::Resources::LoadAll("Nope/").empty());
    try {
        Engine::Resources::LoadJson("Game/Bad");
        FAIL() << "no error";
    } catch (const Engine::ResourceError& e) {
        EXPECT_NE(std::string(e.what()).find("Bad.json"), std::string::npos);
    }
    // The root is shared by the whole process, so it is reset before the folder it names is
    // deleted.
    Engine::Resources::SetRoot("");
    fs::remove_all(root);
}

}  // namespace

namespace {

// Builds balanced empty lists: a depth of 2 gives "[[]]".
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonDepth, DeepDocumentsAreRefusedWhileParsingAndShallowOnesRead) {
    // One level below the limit reads and one above is refused; the limit itself is not tested.
    EXPECT_NO_THROW(Engine::ParseJsonText(Nested(Engine::MaxJsonDepth - 1)));
    EXPECT_THROW(Engine::ParseJsonText(Nested(Engine::MaxJsonDepth + 1)), Engine::JsonError);
    // Deep enough to overflow the stack if it were ever built as a value.
    EXPECT_THROW(Engine::ParseJsonText(Nested(200000)), Engine::JsonError);
    // Broken text at a shallow depth raises the same type, so JsonError alone does not mean too
    // deep.
    EXPECT_THROW(Engine::ParseJsonText("{\"a\": 1"), Engine::JsonError);
    try {
        // Relies on MaxJsonDepth being below 1000; the second argument is the name the message
        // must repeat.
        Engine::ParseJson(Nested(1000), "saved.data.kelbo");
        ADD_FAILURE() << "no error";
    } catch (const Engine::JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("saved.data.kelbo"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("nested deeper"), std::string::npos);
    }
}

}  // namespace
