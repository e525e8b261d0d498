// A main save that deciphers but cannot be resumed as it is (nested too deep, a section missing, a number that
// does not fit, a value of the wrong type) is damaged: it is moved aside and the good backup is played and kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "Saving/AesEncryption.h"
#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

constexpr float Frame = 0.25f;

const GameInfoStateData Good = Played(GuidA, 100, SavedAt, 11);
const GameInfoStateData Other = Played(GuidB, 400, SavedAt + Hour, 44);

// The record of another game as JSON, changed by edit, and enciphered as the game writes its files.
std::string Damaged(const std::function<void(Engine::Json&)>& edit) {
    Engine::Json json = Other;
    edit(json);
    return Kelbo::Saving::AesEncryption::Encrypt(json.dump());
}

// A valid record with a value nested `levels` deep under an unknown key.
std::string Nested(int levels) {
    const std::string text = Text(Other);
    const std::string deep = std::string(static_cast<std::size_t>(levels), '[') + std::string(levels, ']');
    return Kelbo::Saving::AesEncryption::Encrypt("{\"Deep\":" + deep + "," + text.substr(1));
}

TEST(DamagedCopy, IsMovedAsideAndTheGoodBackupIsPlayedAndKept) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"nested 200,000 levels deep", Nested(200'000)},
        {"nested past the limit", Nested(Engine::MaxJsonDepth + 1)},
        {"no SystemInfo", Damaged([](Engine::Json& j) { j.erase("SystemInfo"); })},
        {"no Guid", Damaged([](Engine::Json& j) { j["SystemInfo"].erase("Guid"); })},
        {"no BundleVersionCode", Damaged([](Engine::Json& j) { j["SystemInfo"].erase("BundleVersionCode"); })},
        {"no World", Damaged([](Engine::Json& j) { j.erase("World"); })},
        {"gems 1e30", Damaged([](Engine::Json& j) { j["World"]["Currency"]["Gems"] = 1e30; })},
        {"gems past int", Damaged([](Engine::Json& j) { j["World"]["Currency"]["Gems"] = 2147483648LL; })},
        {"play time past int64",
         Damaged([](Engine::Json& j) { j["SystemInfo"]["TotalPlayTime"] = 9223372036854775808ULL; })},
        {"play time negative", Damaged([](Engine::Json& j) { j["SystemInfo"]["TotalPlayTime"] = -5; })},
        {"money too large to be a number", Damaged([](Engine::Json& j) {
             j["World"]["Currency"]["Money"] = {{"Mantissa", 1e308}, {"Order", 400}};
         })},
        {"money order past int", Damaged([](Engine::Json& j) { j["World"]["Currency"]["Money"]["Order"] = 1e12; })},
        {"reputation infinite", Kelbo::Saving::AesEncryption::Encrypt([] {
             Engine::Json j = Other;
             j["World"]["Currency"]["Reputation"] = {{"Mantissa", 0.0}, {"Order", 0}};
             std::string text = j.dump();
             const std::string zero = "\"Reputation\":{\"Mantissa\":0.0,";
             text.replace(text.find(zero), zero.size(), "\"Reputation\":{\"Mantissa\":1e999,");
             return text;
         }())},
        {"gems of the wrong type", Damaged([](Engine::Json& j) { j["World"]["Currency"]["Gems"] = "many"; })},
        {"World of the wrong type", Damaged([](Engine::Json& j) { j["World"] = Engine::Json::array({1}); })},
        {"Guid of the wrong type", Damaged([](Engine::Json& j) { j["SystemInfo"]["Guid"] = 5; })},
        {"not an object", Kelbo::Saving::AesEncryption::Encrypt("[1,2,3]")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFolder folder;
        Platform platform;
        SavingTests::WriteText(folder.File(MainFile), c.text);
        folder.Write(BackupFile, Good);

        Session session(platform);
        ASSERT_TRUE(session.RunUntilLoaded(10.0, Frame));
        EXPECT_EQ(session.Guid(), GuidA);
        EXPECT_EQ(session.Gems(), 11);
        EXPECT_EQ(SavingTests::ReadText(folder.File(std::string(MainFile) + ".damaged-1")), c.text);

        // A minute of autosaves later the game played is saved, and the backup still holds a good copy of it.
        session.Play(60.0, Frame);
        EXPECT_EQ(folder.Read(MainFile).Data.SystemInfo.Guid, GuidA);
        const auto backup = folder.Read(BackupFile);
        ASSERT_EQ(backup.Status, Kelbo::Saving::LoadStatus::Loaded);
        EXPECT_EQ(backup.Data.SystemInfo.Guid, GuidA);
        EXPECT_EQ(backup.Data.World.Currency.Gems, 11);
    }
}

// The limits themselves still load: the largest numbers each field holds and a record nested as deep as allowed.
TEST(DamagedCopy, ValuesAtTheirLimitsLoad) {
    DataFolder folder;
    Platform platform;
    Engine::Json json = Good;
    json["World"]["Currency"]["Gems"] = 2147483647;
    json["SystemInfo"]["TotalPlayTime"] = 9223372036854775807LL;
    json["Deep"] = Engine::Json::array();
    Engine::Json* inner = &json["Deep"];
    for (int level = 3; level < Engine::MaxJsonDepth; ++level) {  // the record is level 1, Deep level 2
        inner->push_back(Engine::Json::array());
        inner = &inner->back();
    }
    SavingTests::WriteText(folder.File(MainFile), Kelbo::Saving::AesEncryption::Encrypt(json.dump()));

    Session session(platform);
    ASSERT_TRUE(session.RunUntilLoaded(10.0, Frame));
    EXPECT_EQ(session.Guid(), GuidA);
    EXPECT_EQ(session.Gems(), 2147483647);
    EXPECT_FALSE(std::filesystem::exists(folder.File(std::string(MainFile) + ".damaged-1")));
}

}  // namespace
}  // namespace SaveFlowTests
