// Checks of registered components: run after every field of a load is bound and before anything wakes; a fault
// fails the load naming the file, the object and the field, and leaves nothing of the load alive.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SceneTestSupport.h"

namespace {

using namespace SceneTests;

// Needs at least one peer, and a partner that is not itself.
struct Linked : Engine::Component {
    std::vector<Linked*> peers;
    Linked* partner = nullptr;
    bool awoke = false;
    void Awake() override { awoke = true; }
};

class ComponentChecks : public ::testing::Test, public SceneFixture {
protected:
    ComponentChecks() {
        registry->Register<Linked>("Linked")
            .Field("peers", &Linked::peers)
            .Field("partner", &Linked::partner)
            .Check([](const Linked& c) -> std::optional<Engine::ComponentFault> {
                if (c.peers.empty()) return Engine::ComponentFault{"peers", "needs a peer"};
                return std::nullopt;
            })
            .Check([](const Linked& c) -> std::optional<Engine::ComponentFault> {
                if (c.partner == &c) return Engine::ComponentFault{"partner", "cannot be itself"};
                return std::nullopt;
            });
    }
};

TEST_F(ComponentChecks, ForwardReferencesAreBoundBeforeTheCheckRuns) {
    // "A" names "B", which comes later in the file: the check sees the bound reference, not an empty list.
    Load(R"({"objects": [
        {"name": "A", "components": {"Linked": {"peers": [{"ref": "B"}]}}},
        {"name": "B", "components": {"Linked": {"peers": [{"ref": "A"}], "partner": {"ref": "A"}}}}]})");
    auto* a = Get<Linked>("A");
    auto* b = Get<Linked>("B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->peers, std::vector<Linked*>{b});
    EXPECT_TRUE(a->awoke && b->awoke);
}

TEST_F(ComponentChecks, AFaultNamesFileObjectAndFieldAndLeavesNothingAlive) {
    struct Case {
        const char* text;
        const char* object;
        const char* field;
        const char* reason;
    };
    const Case cases[] = {
        {R"({"objects": [{"name": "Top", "children": [{"name": "Lonely", "components": {"Linked": {"peers": []}}}]}]})",
         "Top/Lonely", "Linked.peers", "needs a peer"},
        {R"({"objects": [{"name": "Self", "components": {"Linked": {"peers": [{"ref": "Self"}], "partner": {"ref": "Self"}}}}]})",
         "Self", "Linked.partner", "cannot be itself"},
    };
    for (const Case& c : cases) {
        try {
            Load(c.text, "checked.json");
            ADD_FAILURE() << "loaded " << c.text;
        } catch (const Engine::SceneFileError& e) {
            EXPECT_EQ(e.File(), "checked.json");
            EXPECT_EQ(e.ObjectPath(), c.object);
            EXPECT_EQ(e.Field(), c.field);
            EXPECT_EQ(e.Reason(), c.reason);
        }
        runtime.Step(1.0f / 60);
        EXPECT_TRUE(runtime.ActiveScene().RootObjects().empty()) << c.text;
    }
}

}  // namespace
