// A scene file's "style": named values that fields take with "$name", so screens share one set of colours and
// sizes; a name the style does not hold fails naming the field.
#include <gtest/gtest.h>

#include <string>

#include "SceneTestSupport.h"
#include "engine/Scenes/SceneFileError.h"

namespace {

using SceneTests::Probe;

// Loads scene text with a "style" block and checks both the values that reach Probe and the errors
// for faulty styles. The good case covers single fields, list items and templates; the fault cases
// are a table run through one parameterised test. Each row holds a whole file with one fault and
// the field and reason its message must contain.
class SceneStyle : public SceneTests::SceneFixture, public ::testing::Test {};

TEST_F(SceneStyle, FieldsTakeTheNamedValues) {
    Load(R"({"style": {"accent": "#FF8000", "big": 48, "calm": "Calm", "corner": [3, 4]},
             "templates": {"Chip": {"components": {"Probe": {"tint": "$accent", "count": "$big"}}}},
             "objects": [{"name": "A", "components": {"Probe": {"tint": "$accent", "count": "$big", "mood": "$calm",
                                                                 "size": "$corner", "points": ["$corner", [1, 2]],
                                                                 "label": "plain"}}},
                         {"instance": "Chip", "name": "B"}]})");
    Probe* a = Get<Probe>("A");
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->tint.r, 1.0f);
    // "#FF8000" has green 0x80 = 128, so the channel is 128 / 255, about 0.502, rather than
    // exactly one half.
    EXPECT_NEAR(a->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_FLOAT_EQ(a->tint.b, 0.0f);
    EXPECT_EQ(a->count, 48);
    EXPECT_EQ(a->mood, SceneTests::Mood::Calm);
    EXPECT_FLOAT_EQ(a->size.x, 3);
    ASSERT_EQ(a->points.size(), 2u);
    // The first point is "$corner" itself, [3, 4], so names are replaced inside lists too, next to
    // literal items.
    EXPECT_FLOAT_EQ(a->points[0].y, 4);
    EXPECT_EQ(a->label, "plain");
    // B comes from the template, whose "$big" is looked up in the same style as the fields of
    // plain objects.
    EXPECT_EQ(Get<Probe>("B")->count, 48);
}

// field and reason are searched for as parts of the message, so they need not be its full text.
struct StyleFault {
    const char* name;
    const char* text;
    const char* field;
    const char* reason;
};

class SceneStyleFault : public SceneTests::SceneFixture, public ::testing::TestWithParam<StyleFault> {};

TEST_P(SceneStyleFault, FailsNamingTheField) {
    try {
        Load(GetParam().text, "ui.json");
        FAIL() << "the file loaded";
    } catch (const Engine::SceneFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("ui.json"), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().field), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().reason), std::string::npos) << message;
    }
}

// The last two rows have no objects at all: a malformed style fails even when nothing uses it.
INSTANTIATE_TEST_SUITE_P(
    Faults, SceneStyleFault,
    ::testing::Values(
        StyleFault{
            "MissingName",
            R"({"style": {"accent": "#FF8000"}, "objects": [{"name": "A", "components": {"Probe": {"tint": "$acent"}}}]})",
            "Probe.tint", "no style value named 'acent'"},
        StyleFault{
            "WrongType",
            R"({"style": {"accent": "#FF8000"}, "objects": [{"name": "A", "components": {"Probe": {"count": "$accent"}}}]})",
            "Probe.count", "expected a whole number"},
        StyleFault{"NotAnObject", R"({"style": [1, 2], "objects": []})", "style", "expected an object of named values"},
        StyleFault{"ChainedName", R"({"style": {"a": "#FFFFFF", "b": "$a"}, "objects": []})", "style.b",
                   "cannot name another style value"}),
    [](const ::testing::TestParamInfo<StyleFault>& info) { return std::string(info.param.name); });

}  // namespace
