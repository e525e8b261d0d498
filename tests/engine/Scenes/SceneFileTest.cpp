// Loading scene files: references both ways, flat lists with parent paths, templates, creation hooks after
// binding, and building a registered scene from a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "SceneTestSupport.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

namespace {

using namespace SceneTests;

// Turns scene JSON into live objects and checks what was bound, built or refused. Tests parse
// text, read a file or register a file-backed scene, then find objects by their path in the active
// scene. Probe copies some of its fields when Awake runs, which lets a test tell a value bound
// before the hook from one that came later. Every test gets its own runtime and registry from the
// fixture, so paths such as "Row/Seat0" cannot meet objects of another test.
class SceneFiles : public ::testing::Test, public SceneFixture {};

// A plain name is looked up from the top of the scene, while paths starting with dots are taken
// from the object that holds the reference. From "Second/Child", ".." is Second, and "../../First"
// climbs one step further to the top level and then down to First.
TEST_F(SceneFiles, ReferencesPointForwardAndBackward) {
    Load(R"({"objects": [
        {"name": "First", "components": {"Probe": {"peer": {"ref": "Second"}}}},
        {"name": "Second", "components": {"Probe": {"peer": {"ref": "First"}}},
         "children": [{"name": "Child", "components": {"Probe": {
             "peer": {"ref": ".."}, "target": {"ref": "../../First"}, "peers": [{"ref": "."}, {"ref": "./Leaf"}]}},
             "children": [{"name": "Leaf", "components": {"Probe": {}}}]}]}]})");
    Probe* first = Get<Probe>("First");
    Probe* second = Get<Probe>("Second");
    Probe* child = Get<Probe>("Second/Child");
    // Stops the test here when a lookup came back null, as every line below dereferences these
    // pointers.
    ASSERT_TRUE(first && second && child);
    EXPECT_EQ(first->peer, second);
    EXPECT_EQ(second->peer, first);
    EXPECT_EQ(child->peer, second);
    // The same reference form fills a GameObject pointer here and a Probe pointer above: the type
    // of the field decides whether the object or its component is stored.
    EXPECT_EQ(child->target, &first->gameObject());
    ASSERT_EQ(child->peers.size(), 2u);
    EXPECT_EQ(child->peers[0], child);
    EXPECT_EQ(child->peers[1], Get<Probe>("Second/Child/Leaf"));
}

// Early stands before Late in the file, so a hook run as soon as its own object was built would
// see a null peer. All objects have to be built and bound before the first Awake.
TEST_F(SceneFiles, CreationHooksSeeEveryBoundFieldIncludingForwardReferences) {
    Load(R"({"objects": [
        {"name": "Early", "components": {"Probe": {"label": "early", "count": 3, "peer": {"ref": "Late"}}}},
        {"name": "Late", "components": {"Probe": {"label": "late"}}}]})");
    Probe* early = Get<Probe>("Early");
    EXPECT_EQ(early->awakeCalls, 1);
    EXPECT_EQ(early->labelAtAwake, "early");
    // countAtAwake starts at -1 and is written only in Awake, so 3 proves that the hook itself saw
    // the bound count.
    EXPECT_EQ(early->countAtAwake, 3);
    EXPECT_EQ(early->peerAtAwake, Get<Probe>("Late"));
}

TEST_F(SceneFiles, FlatListsNameTheirParentByPath) {
    auto top = Load(R"({"objects": [
        {"name": "Station", "children": [{"name": "Rooms"}]},
        {"name": "Cafe", "parent": "Station/Rooms", "position": [4, 0, 2], "components": {"Probe": {}}},
        {"name": "Seat", "parent": "Station/Rooms/Cafe"}]})");
    // The result holds one entry for each item of "objects", in file order, even when "parent"
    // hangs the object deeper. The nested Rooms is not among them, which makes Cafe top[1].
    ASSERT_EQ(top.size(), 3u);
    Engine::GameObject* cafe = At(runtime, "Station/Rooms/Cafe");
    ASSERT_NE(cafe, nullptr);
    EXPECT_EQ(cafe, top[1]);
    EXPECT_EQ(cafe->transform().LocalPosition(), (Engine::Vector3{4, 0, 2}));
    EXPECT_NE(At(runtime, "Station/Rooms/Cafe/Seat"), nullptr);
    EXPECT_EQ(cafe->GetComponent<Probe>()->awakeCalls, 1);
}

// One template used in two ways. The counted instance makes three copies, with copy i placed at
// position + i * step, and the second makes a single renamed, inactive copy. Override keys are
// paths inside that copy, "." being its root.
const char* const kRowFile = R"({
    "templates": {"Seat": {"components": {"Probe": {"label": "seat", "count": 1, "peer": {"ref": "./Cushion"}}},
                           "children": [{"name": "Cushion", "components": {"Probe": {"label": "cushion"}}}]}},
    "objects": [{"name": "Row", "children": [
        {"instance": "Seat", "count": 3, "position": [0, 0, 5], "step": [2, 0, 0]},
        {"instance": "Seat", "name": "Aisle", "active": false,
         "overrides": {".": {"Probe": {"label": "aisle"}}, "Cushion": {"Probe": {"count": 7}}}}]}]})";

TEST_F(SceneFiles, TemplateCopiesAreIndependent) {
    Load(kRowFile);
    Engine::GameObject* row = At(runtime, "Row");
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Children().size(), 4u);
    // Counted copies get the template's name plus an index from 0; the single copy keeps the name
    // given in the file. Children stay in file order.
    const char* names[] = {"Seat0", "Seat1", "Seat2", "Aisle"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(row->Children()[i]->Name(), names[i]);
    Probe* s0 = Get<Probe>("Row/Seat0");
    Probe* s1 = Get<Probe>("Row/Seat1");
    // Copy 2 lands at [0, 0, 5] + 2 * [2, 0, 0] = [4, 0, 5].
    EXPECT_EQ(Get<Probe>("Row/Seat2")->transform().LocalPosition(), (Engine::Vector3{4, 0, 5}));
    EXPECT_NE(s0, s1);
    // "./Cushion" is resolved again for each copy, so a seat points at its own cushion and not at
    // that of the template or of a neighbour.
    EXPECT_EQ(s0->peer, Get<Probe>("Row/Seat0/Cushion"));
    EXPECT_EQ(s1->peer, Get<Probe>("Row/Seat1/Cushion"));
    s0->peer->label = "changed";
    EXPECT_EQ(s1->peer->label, "cushion");
    // The overrides reach only their own copy.
    Probe* aisle = Get<Probe>("Row/Aisle");
    EXPECT_EQ(aisle->label, "aisle");
    // An override replaces only the fields it names: the label became "aisle", while the count of
    // 1 still comes from the template.
    EXPECT_EQ(aisle->count, 1);
    EXPECT_EQ(Get<Probe>("Row/Aisle/Cushion")->count, 7);
    EXPECT_EQ(s0->label, "seat");
    EXPECT_EQ(Get<Probe>("Row/Seat0/Cushion")->count, 0);
    EXPECT_FALSE(aisle->gameObject().ActiveSelf());
    // The fields of an inactive copy are bound, as the label above shows, but its hook waits for
    // activation.
    EXPECT_EQ(aisle->awakeCalls, 0);
    EXPECT_EQ(s0->awakeCalls, 1);
}

// A template taken from a parsed file can be built repeatedly while the scene is running. Each
// build binds its inner references afresh and wakes its objects without a scene load.
TEST_F(SceneFiles, FileTemplateBuiltTwiceAtRunTime) {
    Engine::SceneFile file = Engine::SceneFile::Parse(kRowFile, "row.json", registry);
    Engine::SceneTemplate seat = file.Template("Seat");
    Engine::GameObject* a = seat.Instantiate(runtime.ActiveScene());
    Engine::GameObject* b = seat.Instantiate(runtime.ActiveScene());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->GetComponent<Probe>()->peer, a->Children().at(0)->GetComponent<Probe>());
    EXPECT_EQ(b->GetComponent<Probe>()->peer, b->Children().at(0)->GetComponent<Probe>());
    EXPECT_EQ(a->GetComponent<Probe>()->awakeCalls, 1);
    EXPECT_THROW(file.Template("Sofa"), Engine::SceneFileError);
}

TEST_F(SceneFiles, AnInactiveTopObjectWakesWhenActivated) {
    Load(R"({"objects": [{"name": "Hidden", "active": false, "components": {"Probe": {"label": "x"}}}]})");
    Probe* p = Get<Probe>("Hidden");
    // Binding is finished while the object sleeps, so activation only has to run the hook, which
    // then finds the label in place.
    EXPECT_EQ(p->awakeCalls, 0);
    p->gameObject().SetActive(true);
    EXPECT_EQ(p->awakeCalls, 1);
    EXPECT_EQ(p->labelAtAwake, "x");
}

TEST_F(SceneFiles, LoadsUnderAParent) {
    Engine::GameObject* host = runtime.CreateObject("Host");
    // The reference is "Host/Guest" although the file knows no Host: plain paths start at the top
    // of the scene, not at the parent passed to Instantiate. Host must therefore exist before the
    // load.
    Engine::SceneFile::Parse(R"({"objects": [{"name": "Guest", "components": {"Probe": {"peer": {"ref": "Host/Guest"}}}}]})",
                             "guest.json", registry)
        .Instantiate(runtime.ActiveScene(), host);
    Probe* guest = Get<Probe>("Host/Guest");
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->peer, guest);
    EXPECT_EQ(guest->awakeCalls, 1);
}

// Owns a scene file on disk for the length of a test. The running test's name is part of the file
// name, which keeps tests from sharing a path, so it must be created while a test is running.
class TempSceneFile {
public:
    explicit TempSceneFile(const std::string& text)
        : path_(std::filesystem::temp_directory_path() /
                ("station_scene_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json")) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before anything reads it.
        std::ofstream(path_) << text;
    }
    ~TempSceneFile() { std::filesystem::remove(path_); }
    std::string Path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

TEST_F(SceneFiles, RegisteredSceneIsBuiltFromItsFileBeforeAnyHookRuns) {
    TempSceneFile file(R"({"objects": [
        {"name": "A", "components": {"Probe": {"peer": {"ref": "B"}, "label": "a"}}},
        {"name": "B", "components": {"Probe": {}}}]})");
    runtime.RegisterScene(1, "Game", Engine::SceneFileBuilder(file.Path(), registry));
    Engine::Scene& scene = runtime.LoadScene(1);
    // LoadScene returns with the file's two objects already built and awake, so no step of the
    // runtime is needed before the checks.
    ASSERT_EQ(scene.ObjectCount(), 2u);
    Probe* a = Get<Probe>("A");
    EXPECT_EQ(a->awakeCalls, 1);
    EXPECT_EQ(a->peerAtAwake, Get<Probe>("B"));
    EXPECT_EQ(a->labelAtAwake, "a");
}

TEST_F(SceneFiles, ABadRegisteredSceneFailsTheLoadNamingFileAndObject) {
    TempSceneFile file(R"({"objects": [{"name": "Hall", "children": [{"name": "Door", "components": {"Probe": {"count": "two"}}}]}]})");
    runtime.RegisterScene(1, "Game", Engine::SceneFileBuilder(file.Path(), registry));
    // Caught by hand because the message matters: it has to carry the file, the object's path and
    // the component's field together.
    try {
        runtime.LoadScene(1);
        FAIL() << "the load should fail";
    } catch (const Engine::SceneFileError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find(file.Path()), std::string::npos) << message;
        EXPECT_NE(message.find("Hall/Door"), std::string::npos) << message;
        EXPECT_NE(message.find("Probe.count"), std::string::npos) << message;
    }
    // Nothing writes this path. Registering it succeeds, and the missing file is reported only
    // when the scene is loaded.
    runtime.RegisterScene(2, "Missing", Engine::SceneFileBuilder(file.Path() + ".gone.json", registry));
    EXPECT_THROW(runtime.LoadScene(2), Engine::SceneFileError);
}

TEST_F(SceneFiles, TheExamplePanelLoads) {
    // The file is asked for by bare name, with neither folder nor extension, unlike the full path
    // of the temporary files above.
    Engine::SceneFile::Load("ExamplePanel", registry).Instantiate(runtime.ActiveScene());
    auto* title = Get<Engine::Text>("Canvas/Panel/Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Station");
    EXPECT_EQ(title->Alignment(), Engine::TextAnchor::MiddleCenter);
    EXPECT_EQ(Get<Engine::Text>("Canvas/Panel/Play/Label")->GetText(), "Play");
    EXPECT_EQ(Get<Engine::Text>("Canvas/Panel/Quit/Label")->GetText(), "Quit");
    EXPECT_FALSE(Get<Engine::Text>("Canvas/Panel/Quit/Label")->RaycastTarget());
    auto* play = Get<Engine::Button>("Canvas/Panel/Play");
    ASSERT_NE(play, nullptr);
    // The Button and its Image sit on the same object. The next check makes sure that Play and
    // Quit do not share one graphic.
    EXPECT_EQ(play->TargetGraphic(), Get<Engine::Image>("Canvas/Panel/Play"));
    EXPECT_NE(play->TargetGraphic(), Get<Engine::Button>("Canvas/Panel/Quit")->TargetGraphic());
    EXPECT_TRUE(play->HasAwoken());
}

}  // namespace
