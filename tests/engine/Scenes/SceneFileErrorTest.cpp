// Bad scene files fail at load with the file, the object path and the field named, and leave nothing alive.
#include <gtest/gtest.h>

#include <cctype>

#include "SceneTestSupport.h"

namespace {

using namespace SceneTests;

// Feeds faulty scene texts to the loader and checks both the error it raises and the state it
// leaves behind. A table row holds the text with the expected object path, field and part of the
// reason; the parameterised test runs once for each row on its own runtime, so the object count
// after a failure concerns that load alone. The tests after the table cover what a row cannot
// express: a limit on the total number of objects, the layout of the message, a file that cannot
// be read, and mistakes made while registering components.
struct BadFile {
    const char* what;
    std::string text;
    const char* object;  // expected path of the object ("" when the fault is not in one)
    const char* field;   // expected field
    const char* reason;  // part of the reason
};

// Writes a list nested to the given depth, so Deep(2) holds "tags": [[]]. The brackets are
// balanced, which keeps the JSON well formed: at 300 levels the load has to fail for its depth and
// not for its syntax.
std::string Deep(int levels) {
    std::string s = R"({"objects": [{"name": "A", "components": {"Probe": {"tags": )";
    for (int i = 0; i < levels; ++i) s += "[";
    for (int i = 0; i < levels; ++i) s += "]";
    return s + "}}}]}";
}

// The argument is the whole JSON object of the Probe, braces included. It always lands on Desk
// inside Hall, which is why the rows built with it expect the path Hall/Desk and fields that start
// with "Probe.".
std::string One(const std::string& fields) {
    return R"({"objects": [{"name": "Hall", "children": [{"name": "Desk", "components": {"Probe": )" + fields + "}}]}]}";
}

// The object column holds a path of names, or a list position such as objects[0] for faults found
// in the entry itself, even when that entry has a valid name, as in "unknown object key". Relative
// references climb from the holder: from Hall/Desk, "../.." ends at the top of the scene, where
// there is no object to return, and "../../.." goes one step beyond it. The count of 3000000000 is
// whole but exceeds the 2147483647 of a 32-bit int, so it needs a different reason from 1.5.
const BadFile kBadFiles[] = {
    {"broken JSON", R"({"objects": [)", "", "", "malformed JSON"},
    {"nesting past the limit", Deep(300), "", "", "nested deeper"},
    {"not an object", R"([1, 2])", "", "", "expected an object"},
    {"unknown top key", R"({"object": []})", "", "object", "unknown key"},
    {"objects not a list", R"({"objects": {}})", "", "objects", "expected a list"},
    {"object without a name", R"({"objects": [{"position": [0, 0, 0]}]})", "objects[0]", "name", "needs a name"},
    {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", "objects[0]", "colour", "unknown key"},
    {"name with a slash", R"({"objects": [{"name": "A/B"}]})", "objects[0]", "name", "cannot hold"},
    {"unknown component type", R"({"objects": [{"name": "A", "components": {"Nope": {}}}]})", "A", "Nope",
     "unknown component type 'Nope'"},
    {"unknown field", One(R"({"sped": 1})"), "Hall/Desk", "Probe.sped", "unknown field of Probe"},
    {"number given text", One(R"({"speed": "fast"})"), "Hall/Desk", "Probe.speed", "expected a number"},
    {"whole number given a fraction", One(R"({"count": 1.5})"), "Hall/Desk", "Probe.count", "expected a whole number"},
    {"whole number out of range", One(R"({"count": 3000000000})"), "Hall/Desk", "Probe.count", "too large"},
    {"float out of range", One(R"({"speed": 1e300})"), "Hall/Desk", "Probe.speed", "out of range"},
    {"flag given a number", One(R"({"flag": 1})"), "Hall/Desk", "Probe.flag", "true or false"},
    {"short vector", One(R"({"center": [1, 2]})"), "Hall/Desk", "Probe.center", "[x, y, z]"},
    {"vector with a stray member", One(R"({"size": {"x": 1, "y": 2, "q": 3}})"), "Hall/Desk", "Probe.size",
     "unknown member 'q'"},
    {"short hex colour", One(R"({"tint": "#12345"})"), "Hall/Desk", "Probe.tint", "#RRGGBB"},
    {"colour not hexadecimal", One(R"({"tint": "#12345G"})"), "Hall/Desk", "Probe.tint", "not a hexadecimal"},
    {"colour channel above 1", One(R"({"tint": [1, 2, 0, 1]})"), "Hall/Desk", "Probe.tint[1]", "from 0 to 1"},
    {"enum by a wrong name", One(R"({"mood": "Sleepy"})"), "Hall/Desk", "Probe.mood", "'Sleepy' is not one of: Calm, Busy, Closed"},
    {"enum by number", One(R"({"mood": 1})"), "Hall/Desk", "Probe.mood", "expected one of"},
    {"bad list element", One(R"({"points": [[0, 0], [1]]})"), "Hall/Desk", "Probe.points[1]", "[x, y]"},
    {"list given a value", One(R"({"tags": "a"})"), "Hall/Desk", "Probe.tags", "expected a list"},
    {"missing reference", One(R"({"target": {"ref": "Hall/Nowhere"}})"), "Hall/Desk", "Probe.target",
     "no object at 'Hall/Nowhere'"},
    {"reference given a string", One(R"({"target": "Hall"})"), "Hall/Desk", "Probe.target", "expected a reference"},
    {"relative reference above the top", One(R"({"target": {"ref": "../../.."}})"), "Hall/Desk", "Probe.target",
     "goes above the top"},
    {"relative reference to the top level", One(R"({"target": {"ref": "../.."}})"), "Hall/Desk", "Probe.target",
     "ends at the top of the scene"},
    {"object reference with a component", One(R"({"target": {"ref": "Hall", "component": "Probe"}})"), "Hall/Desk",
     "Probe.target", "refers to an object"},
    {"referenced object lacks the component", One(R"({"peer": {"ref": "Hall"}})"), "Hall/Desk", "Probe.peer",
     "the object 'Hall' has no SceneTests::Probe"},
    {"referenced component type unknown", One(R"({"any": {"ref": "Hall", "component": "Nope"}})"), "Hall/Desk",
     "Probe.any", "unknown component type 'Nope'"},
    {"referenced component of the wrong type", One(R"({"peer": {"ref": "Hall/Desk", "component": "Sealed"}})"),
     "Hall/Desk", "Probe.peer", "has no Sealed"},
    {"missing template in a field", One(R"({"factory": {"template": "Nope"}})"), "Hall/Desk", "Probe.factory",
     "no template named 'Nope'"},
    {"interface not on the object", One(R"({"clicker": {"ref": "Hall"}})"), "Hall/Desk", "Probe.clicker",
     "has no IPointerClickHandler"},
    {"ambiguous path",
     R"({"objects": [{"name": "X"}, {"name": "X"}, {"name": "Y", "components": {"Probe": {"target": {"ref": "X"}}}}]})",
     "Y", "Probe.target", "more than one object"},
    {"parent declared later", R"({"objects": [{"name": "Child", "parent": "Later"}, {"name": "Later"}]})", "objects[0]",
     "parent", "no object at 'Later'"},
    {"parent in a nested object", R"({"objects": [{"name": "A", "children": [{"name": "B", "parent": "A"}]}]})",
     "A/children[0]", "parent", "only objects of the top list"},
    {"unknown template", R"({"objects": [{"instance": "Nope"}]})", "objects[0]", "instance", "no template named 'Nope'"},
    {"template that contains itself",
     R"({"templates": {"Loop": {"children": [{"instance": "Loop"}]}}, "objects": [{"instance": "Loop"}]})", "Loop/children[0]",
     "instance", "contains itself"},
    {"override of nothing",
     R"({"templates": {"T": {"components": {"Probe": {}}}}, "objects": [{"instance": "T", "overrides": {"Nope": {"Probe": {}}}}]})",
     "T", "overrides.Nope.Probe", "has no Probe"},
    {"override with a bad value",
     R"({"templates": {"T": {"components": {"Probe": {}}}}, "objects": [{"instance": "T", "overrides": {".": {"Probe": {"count": "x"}}}}]})",
     "T", "Probe.count", "whole number"},
    {"instance count of zero", R"({"templates": {"T": {}}, "objects": [{"instance": "T", "count": 0}]})", "objects[0]", "count",
     "from 1 to"},
    {"bad position", R"({"objects": [{"name": "A", "position": [1, 2]}]})", "A", "position", "[x, y, z]"},
    {"bad active flag", R"({"objects": [{"name": "A", "active": "yes"}]})", "A", "active", "true or false"},
    {"bad enabled flag", One(R"({"enabled": 0})"), "Hall/Desk", "Probe.enabled", "true or false"},
    {"engine component field", R"({"objects": [{"name": "A", "components": {"Text": {"alignment": "Centre"}}}]})", "A",
     "Text.alignment", "is not one of"},
};

// Combines the row given by GoogleTest with the scene fixture, and is built anew for each row, so
// a failed load cannot leak objects into the next one.
class BadScenes : public ::testing::TestWithParam<BadFile>, public SceneFixture {};

TEST_P(BadScenes, FailNamingFileObjectAndField) {
    const BadFile& bad = GetParam();
    try {
        Load(bad.text, "bad.json");
        // Reached only if the load did not throw. FAIL returns from the test at once, so the
        // checks on leftovers below run only after a failed load.
        FAIL() << bad.what << ": loaded";
    } catch (const Engine::SceneFileError& e) {
        EXPECT_EQ(e.File(), "bad.json") << bad.what;
        EXPECT_EQ(e.ObjectPath(), bad.object) << bad.what << ": " << e.what();
        EXPECT_EQ(e.Field(), bad.field) << bad.what << ": " << e.what();
        // The table holds only a telling part of the reason, so the wording around it can change
        // without breaking the row. The file, object and field are compared whole.
        EXPECT_NE(e.Reason().find(bad.reason), std::string::npos) << bad.what << ": " << e.what();
        const std::string message = e.what();
        // rfind with a start of 0 can match only at the very beginning, so this asks whether the
        // message starts with the file name.
        EXPECT_EQ(message.rfind("bad.json", 0), 0u) << message;
        // An empty expected path means the fault belongs to no object; searching the message for
        // an empty string would succeed whatever it said, so the check is skipped.
        if (*bad.object) {
            EXPECT_NE(message.find(bad.object), std::string::npos) << message;
        }
    }
    // Nothing of the failed load is left alive, and no creation hook ran.
    EXPECT_EQ(runtime.ActiveScene().ObjectCount(), 0u) << bad.what;
    // With nothing left alive the loop has no round to run; it has something to say only when the
    // count above has failed, and then shows whether a surviving Probe was woken too.
    for (Probe* p : runtime.FindObjectsOfType<Probe>(true)) EXPECT_EQ(p->awakeCalls, 0) << bad.what;
    // There is no expectation after this call: the point is that the runtime can still take a step
    // after a failed load, without a crash or an exception.
    runtime.Step(1.0f / 60);
}

// Names each case after its description, so a failure reads as not_an_object instead of an index.
// GoogleTest accepts only letters, digits and underscores here and requires unique names, so two
// descriptions that differ only in punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Table, BadScenes, ::testing::ValuesIn(kBadFiles), [](const auto& info) {
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char may
    // hold.
    for (char c : std::string(info.param.what)) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST(SceneFileErrors, NestedCountsCannotRunAway) {
    // A plain TEST has no fixture class behind it, so the registry and runtime come from a local
    // object.
    SceneFixture f;
    try {
        // The counts multiply: 10000 halls with 10000 seats each would be 100 million seats. The
        // expected reason speaks of the objects in one load and not of a count out of range, so
        // the limit has to apply to the total across nested templates.
        f.Load(R"({"templates": {"Hall": {"children": [{"instance": "Seat", "count": 10000}]}, "Seat": {}},
                   "objects": [{"instance": "Hall", "count": 10000}]})");
        FAIL() << "loaded";
    } catch (const Engine::SceneFileError& e) {
        EXPECT_NE(e.Reason().find("objects in one load"), std::string::npos) << e.what();
    }
    // The limit may be hit partway through building, so what was created up to then has to be gone
    // as well.
    EXPECT_EQ(f.runtime.ActiveScene().ObjectCount(), 0u);
    f.runtime.Step(1.0f / 60);
}

TEST(SceneFileErrors, MessageNamesEveryPart) {
    // The error is built directly from file, object, field and reason, so the layout of the
    // message is checked without a load.
    Engine::SceneFileError e("data/Scenes/Hall.json", "Station/Rooms/Cafe", "BoxCollider.size", "expected [x, y, z]");
    EXPECT_STREQ(e.what(), "data/Scenes/Hall.json: object 'Station/Rooms/Cafe': field 'BoxCollider.size': expected [x, y, z]");
    // With an empty object and field their parts vanish from the message together with their
    // labels and colons, leaving only the file and the reason.
    Engine::SceneFileError plain("a.json", "", "", "cannot read the file");
    EXPECT_STREQ(plain.what(), "a.json: cannot read the file");
}

TEST(SceneFileErrors, AMissingFileIsNamed) {
    auto registry = MakeRegistry();
    try {
        // The scene is given by name, without folder or extension. The load goes to the disk here,
        // so the name must be one that does not exist.
        Engine::SceneFile::Load("NoSuchScene/AtAll", registry);
        FAIL() << "loaded";
    } catch (const Engine::SceneFileError& e) {
        // Searches for the end of the path instead of comparing it whole, as the folder in front
        // of Scenes depends on where the data lies.
        EXPECT_NE(e.File().find("Scenes/NoSuchScene/AtAll.json"), std::string::npos) << e.what();
        EXPECT_NE(e.Reason().find("cannot read"), std::string::npos);
    }
}

TEST(ComponentRegistryRules, NamesAreRegisteredOnceAndFieldsOncePerType) {
    Engine::ComponentRegistry r;
    auto probe = r.Register<Probe>("Probe");
    // Register returns an object through which fields are added one by one, so the type is already
    // in the registry while its fields are still being named.
    probe.Field("count", &Probe::count);
    // The name alone decides: count is refused a second time even though it is tied to another
    // member.
    EXPECT_THROW(probe.Field("count", &Probe::speed), std::logic_error);
    // No field called enabled was added above, yet the name is taken: scene files use it for the
    // component's own on and off flag, and a field by that name would be ambiguous.
    EXPECT_THROW(probe.Field("enabled", &Probe::flag), std::logic_error);
    // A type name belongs to its first owner, even when the second registration is for another
    // class. These faults are logic errors and not scene file errors, because they lie in the
    // program and not in its data.
    EXPECT_THROW(r.Register<Sealed>("Probe"), std::logic_error);
    ASSERT_NE(r.Find("Probe"), nullptr);
    // Lookup goes by the registered string and not by the C++ class: Sealed was only offered under
    // the name Probe, so its own name finds nothing.
    EXPECT_EQ(r.Find("Sealed"), nullptr);
}

}  // namespace
