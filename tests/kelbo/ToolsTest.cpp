// Scene tools (frame rate, safe area, start-up hiding, batching, random turns) and the spreadsheet import.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Kelbo/SheetImport/Data/JsonDataSpreadSheet.h"
#include "Kelbo/SheetImport/Data/JsonDataTable.h"
#include "Kelbo/SheetImport/Data/ParseSpreadsheet.h"
#include "Kelbo/Tools/Batching/StaticBatchingCombiner.h"
#include "Kelbo/Tools/Editor/FixNaNPosition.h"
#include "Kelbo/Tools/Editor/RandomRotation.h"
#include "Kelbo/Tools/FPSInstaller.h"
#include "Kelbo/Tools/SafeAreaResolution.h"
#include "Kelbo/Tools/StartupDeactivator.h"
#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/Resources/Json.h"
#include "engine/System/Random.h"
#include "engine/UI/RectTransform.h"

namespace {

using Kelbo::Tools::SafeAreaResolution;
using SheetImport::Data::ParseSpreadsheet;

// Exercises small scene components in a live runtime, and the spreadsheet parser without one. The
// component tests create objects, let activation, a stepped frame or a direct Initialize call do
// the work, and then read the result from the objects or from the engine's global state. The
// parser tests pass rows of cells to ParseSpreadsheet, read its text back as JSON and compare the
// trees. The first cell of a row decides whether it opens a block, closes one or carries data for
// the open one.
class SceneTools : public ::testing::Test {
protected:
    // Screen size, safe area, banner offset, frame rate and random source are set through static
    // calls and outlast a test, so each is put back here. This runs while the runtime still
    // exists, before the fixture's members are destroyed.
    void TearDown() override {
        Engine::Screen::SetSize(1080, 1920);
        Engine::Screen::SetSafeArea({0, 0, 1080, 1920});
        SafeAreaResolution::SetOffset(0);
        Engine::Application::SetTargetFrameRate(-1);
        Engine::Random::SetCurrent(nullptr);
    }
    Engine::Runtime runtime;
};

TEST_F(SceneTools, SafeAreaAnchorsFollowTheNotches) {
    struct Case {
        const char* what;
        Engine::Rect safeArea;
        Engine::Vector2 min, max;
    };
    // Anchors are the safe area as a share of the 1000 x 2000 screen. A larger left inset is
    // mirrored on the right: "wider left" has 60 on the left and 20 on the right, so both sides
    // use 0.06 and the right anchor is 0.94. A larger right inset is not mirrored: 20 and 80 give
    // 0.02 and 0.92. The vertical edges stay independent, 100 / 2000 = 0.05 and 1800 / 2000 = 0.9.
    const Case cases[] = {
        {"whole screen", {0, 0, 1000, 2000}, {0, 0}, {1, 1}},
        {"left notch", {40, 0, 960, 2000}, {0.04f, 0}, {0.96f, 1}},
        {"right notch", {0, 0, 960, 2000}, {0, 0}, {0.96f, 1}},
        {"wider left", {60, 0, 920, 2000}, {0.06f, 0}, {0.94f, 1}},
        {"wider right", {20, 0, 900, 2000}, {0.02f, 0}, {0.92f, 1}},
        {"top and bottom", {0, 100, 1000, 1700}, {0, 0.05f}, {1, 0.9f}},
    };
    // Set before any of the components exist, so the check on the bottom offset shows that a new
    // component picks up the current value and does not wait for the next change.
    SafeAreaResolution::SetOffset(120);
    Engine::Screen::SetSize(1000, 2000);
    for (const Case& c : cases) {
        Engine::Screen::SetSafeArea(c.safeArea);
        Engine::GameObject* object = Engine::CreateUIObject(c.what);
        object->AddComponent<SafeAreaResolution>();
        const Engine::RectTransform* area = Engine::RectOf(object);
        EXPECT_NEAR(area->AnchorMin().x, c.min.x, 1e-6) << c.what;
        EXPECT_NEAR(area->AnchorMin().y, c.min.y, 1e-6) << c.what;
        EXPECT_NEAR(area->AnchorMax().x, c.max.x, 1e-6) << c.what;
        EXPECT_NEAR(area->AnchorMax().y, c.max.y, 1e-6) << c.what;
        EXPECT_EQ(area->OffsetMin().y, 120.0f) << c.what;
    }
}

TEST_F(SceneTools, BannerOffsetReachesEveryLiveSafeArea) {
    Engine::GameObject* a = Engine::CreateUIObject("a");
    Engine::GameObject* b = Engine::CreateUIObject("b");
    a->AddComponent<SafeAreaResolution>();
    b->AddComponent<SafeAreaResolution>();
    const Engine::RectTransform* rectA = Engine::RectOf(a);
    const Engine::Vector2 topRight = rectA->OffsetMax();
    EXPECT_EQ(rectA->OffsetMin().y, 0.0f);
    SafeAreaResolution::SetOffset(150);
    EXPECT_EQ(rectA->OffsetMin().y, 150.0f);
    EXPECT_EQ(Engine::RectOf(b)->OffsetMin().y, 150.0f);
    EXPECT_EQ(rectA->OffsetMax(), topRight) << "only the bottom edge moves";
    EXPECT_EQ(SafeAreaResolution::OffsetChanged.Count(), 2u);
    Engine::Destroy(b);
    // The count is read after a frame has been stepped, which gives the destruction requested
    // above time to take effect.
    runtime.Step(0.016f);
    EXPECT_EQ(SafeAreaResolution::OffsetChanged.Count(), 1u) << "a destroyed one no longer listens";
    SafeAreaResolution::SetOffset(90);
    EXPECT_EQ(rectA->OffsetMin().y, 90.0f);
}

// Counts enable calls, so a test can tell an object that was never enabled from one that was
// enabled and then hidden.
class EnableProbe : public Engine::Component {
public:
    int enables = 0;
    void OnEnable() override { ++enables; }
};

TEST_F(SceneTools, CreationTimeTools) {
    auto* fps = runtime.CreateObject("fps");
    // The object stays inactive until the number is set, so the component meets its final value
    // when the object is activated.
    fps->SetActive(false);
    fps->AddComponent<Kelbo::Tools::FPSInstaller>()->SetCountFPS(60);
    fps->SetActive(true);
    EXPECT_EQ(Engine::Application::TargetFrameRate(), 60);

    runtime.RegisterScene(0, "hidden", [](Engine::Scene& scene) {
        Engine::GameObject* popup = scene.CreateObject("popup");
        popup->AddComponent<Kelbo::Tools::StartupDeactivator>();
        scene.CreateObject("child", popup)->AddComponent<EnableProbe>();
    });
    runtime.LoadScene(0);
    runtime.Step(0.016f);
    // The argument makes the search include inactive objects; without it the child of the hidden
    // popup would not be found.
    auto probes = runtime.FindObjectsOfType<EnableProbe>(true);
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_FALSE(probes[0]->gameObject().ActiveInHierarchy());
    EXPECT_EQ(probes[0]->enables, 0) << "what starts hidden is never enabled";

    Engine::GameObject* root = runtime.CreateObject("root");
    root->SetActive(false);
    auto* combiner = root->AddComponent<Kelbo::Tools::Batching::StaticBatchingCombiner>();
    // The combiner's own object is still inactive, so the list holds both entries. Activation uses
    // the list up and leaves it empty.
    combiner->SetObjects({runtime.CreateObject("a"), runtime.CreateObject("b")});
    EXPECT_EQ(combiner->ObjectCount(), 2u);
    root->SetActive(true);
    EXPECT_EQ(combiner->ObjectCount(), 0u);
}

TEST_F(SceneTools, RandomRotationTurnsEachChildAboutTheVerticalAxisInSteps) {
    auto scripted = std::make_shared<Engine::ScriptedRandom>();
    Engine::Random::SetCurrent(scripted);
    Engine::GameObject* parent = runtime.CreateObject("decor");
    auto* rotation = parent->AddComponent<Kelbo::Tools::Editor::RandomRotation>();
    Engine::GameObject* a = runtime.CreateObject("a", parent);
    Engine::GameObject* b = runtime.CreateObject("b", parent);
    rotation->SetStep(90);
    // One number is drawn for each child, in child order, and multiplied by the step: 1 x 90 = 90
    // degrees for the first and 3 x 90 = 270 for the second. The parent takes no draw.
    scripted->PushFloat(1.0f);
    scripted->PushFloat(3.0f);
    rotation->Initialize();
    EXPECT_EQ(scripted->FloatDraws(), 2);
    const Engine::Vector3 ea = a->transform().LocalEulerAngles();
    const Engine::Vector3 eb = b->transform().LocalEulerAngles();
    EXPECT_NEAR(ea.x, 0, 1e-3);
    EXPECT_NEAR(ea.z, 0, 1e-3);
    // The expected angles also pass through a quaternion, so both sides use the same one of
    // several equal ways to write a turn.
    const Engine::Vector3 expectedA = Engine::Quaternion::Euler({0, 90, 0}).EulerAngles();
    const Engine::Vector3 expectedB = Engine::Quaternion::Euler({0, 270, 0}).EulerAngles();
    EXPECT_NEAR(ea.y, expectedA.y, 1e-3);
    EXPECT_NEAR(eb.y, expectedB.y, 1e-3);
}

// Each coordinate is judged alone: {nan, 7} becomes {0, 7} and {3, nan} becomes {3, 0}. The
// inactive rectangle has to be repaired as well.
TEST_F(SceneTools, FixNaNPositionResetsOnlyTheBrokenComponentsAlsoOnHiddenRectangles) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Engine::GameObject* hidden = Engine::CreateUIObject("hidden");
    hidden->SetActive(false);
    Engine::GameObject* shown = Engine::CreateUIObject("shown");
    Engine::RectOf(hidden)->SetAnchoredPosition({nan, 7});
    Engine::RectOf(shown)->SetAnchoredPosition({3, nan});
    runtime.CreateObject("tools")->AddComponent<Kelbo::Tools::Editor::FixNaNPosition>()->Initialize();
    EXPECT_EQ(Engine::RectOf(hidden)->AnchoredPosition(), Engine::Vector2(0, 7));
    EXPECT_EQ(Engine::RectOf(shown)->AnchoredPosition(), Engine::Vector2(3, 0));
}

using Rows = ParseSpreadsheet::Rows;

// Reading the text back makes malformed output fail here and keeps spacing out of the comparisons.
Engine::Json Parsed(const Rows& rows) { return Engine::ParseJson(ParseSpreadsheet::Parse(rows), "sheet"); }

TEST(ParseSpreadsheet, RowKindComesFromTheFirstCellUpperCased) {
    using T = ParseSpreadsheet::TypeTitle;
    // The braces are optional and letter case does not matter. "ClassIn" must be told apart from
    // "Class", which it also begins with. A plain or empty cell is Null, a data row, while the
    // marker "{NULL}" has a kind of its own.
    const std::pair<const char*, T> cases[] = {
        {"{Class_Room}", T::Class},   {"{class_room}", T::Class}, {"{ClassIn_Desk}", T::ClassIn},
        {"ClassIn_Desk", T::ClassIn}, {"{End}", T::End},          {"{List_Items}", T::List},
        {"{NULL}", T::NullValue},     {"Room", T::Null},          {"", T::Null},
    };
    for (const auto& [cell, type] : cases) EXPECT_EQ(ParseSpreadsheet::GetTypeTitle(cell), type) << cell;
}

TEST(ParseSpreadsheet, OneClassBlockIsAnObjectAndSeveralAreAListArray) {
    // Spaces and underscores are dropped from titles, so "Max Level" becomes "MaxLevel". The data
    // row has no cell under the third title, which gives an empty string and not a missing key.
    const Rows one = {{"{Class_Room}", "Id", "Max Level", "base_price"}, {"", "101", "25"}};
    EXPECT_EQ(Parsed(one), Engine::Json::parse(R"({"Room":{"Id":"101","MaxLevel":"25","baseprice":""}})"));

    // Two Room blocks are gathered under "ListRoom", while the single Bus stays a plain object.
    // The marker's case is ignored, but the name after it keeps its own.
    const Rows two = {{"{Class_Room}", "Id"}, {"", "101"}, {"{Class_Room}", "Id"}, {"", "102"}, {"{CLASS_Bus}", "Seats"}, {"", "40"}};
    EXPECT_EQ(Parsed(two),
              Engine::Json::parse(R"({"ListRoom":[{"Id":"101"},{"Id":"102"}],"Bus":{"Seats":"40"}})"));
}

TEST(ParseSpreadsheet, ListsStopAtTheNextMarkerRow) {
    // The first empty title ends the header, so "Ignored" and the cells "x" and "y" are left out.
    // The row starting with "note" is still an item, because that text is no marker, and its
    // missing price becomes an empty string. The row without cells adds no item.
    const Rows rows = {
        {"{List_Items}", "Id", "Price", "", "Ignored"},
        {"", "1", "10", "x", "y"},
        {"note", "2"},
        {},
        {"{List_Other}", "Name"},
        {"", "a"},
        {"{Class_Room}", "Id"},
        {"", "7"},
    };
    EXPECT_EQ(Parsed(rows), Engine::Json::parse(R"({
        "ListItems":[{"Id":"1","Price":"10"},{"Id":"2","Price":""}],
        "ListOther":[{"Name":"a"}],
        "Room":{"Id":"7"}})"));
}

TEST(ParseSpreadsheet, NestedClassesEndAtEndAndListsJoinTheirClass) {
    // The first {End} closes the seat list together with the desk around it, so the next desk is a
    // sibling in "ListDesk" and not nested in the first. The door list follows the second desk's
    // {End} and therefore belongs to the room. The next {Class_Room} begins a new room.
    const Rows rows = {
        {"{Class_Room}", "Id"},
        {"", "101"},
        {"{ClassIn_Desk}", "Speed"},
        {"", "2"},
        {"{List_Seats}", "N"},
        {"", "1"},
        {"{End}"},
        {"{ClassIn_Desk}", "Speed"},
        {"", "3"},
        {"{End}"},
        {"{List_Doors}", "Side"},
        {"", "left"},
        {"{End}"},
        {"{Class_Room}", "Id"},
        {"", "102"},
    };
    EXPECT_EQ(Parsed(rows), Engine::Json::parse(R"({"ListRoom":[
        {"Id":"101","ListDoors":[{"Side":"left"}],"ListDesk":[{"Speed":"2","ListSeats":[{"N":"1"}]},{"Speed":"3"}]},
        {"Id":"102"}]})"));
}

TEST(ParseSpreadsheet, CellTextIsEscapedSoTheResultIsValidJson) {
    // Quotes, a backslash and control characters are significant in JSON text, and the title
    // carries a quote as well, so keys need escaping just like values. The byte 0xFF cannot occur
    // in UTF-8 and comes back as the replacement character U+FFFD.
    const std::string tricky = "say \"hi\"\\ \n\tnext";
    const Rows rows = {{"{Class_Text}", "Va\"lue", "Other"}, {"", tricky, "\xff"}};
    const Engine::Json json = Parsed(rows);
    EXPECT_EQ(json["Text"]["Va\"lue"], tricky);
    EXPECT_EQ(json["Text"]["Other"], "\xEF\xBF\xBD") << "a byte that is not UTF-8 is replaced";
}

TEST(ParseSpreadsheet, MissingRowsGiveNothingAndTheCallersRowsStayAsTheyWere) {
    // The cast selects the overload that takes a pointer. A null pointer gives no result at all,
    // whereas an empty set of rows gives an empty object.
    EXPECT_EQ(ParseSpreadsheet::Parse(static_cast<const Rows*>(nullptr)), std::nullopt);
    const Rows rows = {{"{Class_Room}", "Id"}, {"", "1"}, {"{List_A}", "X"}, {"{End}"}};
    // Compared after parsing to show that the parser does not consume or rewrite the caller's
    // cells.
    const Rows copy = rows;
    ASSERT_TRUE(ParseSpreadsheet::Parse(&rows).has_value());
    EXPECT_EQ(rows, copy);
    EXPECT_EQ(Parsed({}), Engine::Json::object());
}

TEST(ParseSpreadsheet, ServiceAnswersReadAsRecords) {
    // The "values" member has the same shape as Rows, so it goes to the parser without conversion.
    const auto sheet = Engine::FromJsonText<SheetImport::Data::JsonDataSpreadSheet>(
        R"({"sheet":"Rooms","values":[["{Class_Room}","Id"],["","1"]]})", "answer");
    EXPECT_EQ(sheet.sheet, "Rooms");
    EXPECT_EQ(Parsed(sheet.values), Engine::Json::parse(R"({"Room":{"Id":"1"}})"));
    // The table answer nests each title under "properties", and the records keep the order of the
    // sheets.
    const auto table = Engine::FromJsonText<SheetImport::Data::JsonDataTable>(
        R"({"sheets":[{"properties":{"title":"Rooms"}},{"properties":{"title":"Buses"}}]})", "answer");
    ASSERT_EQ(table.sheets.size(), 2u);
    EXPECT_EQ(table.sheets[1].properties.title, "Buses");
}

}  // namespace
