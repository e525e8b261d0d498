// Scene loading: single replace, held background activation, objects kept across loads.
#include <gtest/gtest.h>

#include "engine/Core/Runtime.h"

namespace {

using Engine::Component;
using Engine::GameObject;
using Engine::Runtime;

// The counters are shared by all markers and so survive the objects and runtimes that raised them,
// which lets a test count destroyed components after a scene is gone. The peer pointer belongs to
// one marker and records what its Awake could see.
struct Marker : Component {
    static inline int awakened = 0;
    static inline int destroyed = 0;
    GameObject* peerSeenAtAwake = nullptr;
    void Awake() override {
        ++awakened;
        // Every object of the scene exists before any Awake runs.
        for (GameObject* o : gameObject().GetScene()->Objects())
            if (o != &gameObject()) peerSeenAtAwake = o;
    }
    void OnDestroy() override { ++destroyed; }
};

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        // Statics carry over from test to test, so they are cleared before any scene can be
        // loaded.
        Marker::awakened = Marker::destroyed = 0;
        runtime.RegisterScene(0, "Preload", [](Engine::Scene& s) { s.CreateObject("loader")->AddComponent<Marker>(); });
        runtime.RegisterScene(1, "Game", [](Engine::Scene& s) {
            s.CreateObject("first")->AddComponent<Marker>();
            // Created after the marker was added to the first object. If Awake ran straight from
            // AddComponent, the marker would find no peer.
            s.CreateObject("second");
        });
    }
    Runtime runtime;
};

TEST_F(Scenes, LoadingBuildsTheWholeSceneBeforeAwake) {
    Engine::Scene& game = runtime.LoadScene(1);
    EXPECT_EQ(game.Name(), "Game");
    auto* marker = runtime.FindFirstObjectOfType<Marker>();
    ASSERT_NE(marker, nullptr);
    ASSERT_NE(marker->peerSeenAtAwake, nullptr);
    EXPECT_EQ(marker->peerSeenAtAwake->Name(), "second");
}

TEST_F(Scenes, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
    runtime.LoadScene(0);
    GameObject* kept = runtime.CreateObject("kept");
    // A second marker, so losing the kept object would raise the destroyed count to 2.
    kept->AddComponent<Marker>();
    runtime.DontDestroyOnLoad(kept);

    auto op = runtime.LoadSceneAsync(1);
    // Set before the first step, so the load has no frame in which to activate.
    op->SetAllowSceneActivation(false);
    int completed = 0;
    op->Completed.Add([&] { ++completed; });
    for (int i = 0; i < 10; ++i) runtime.Step(0.016f);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    EXPECT_FALSE(op->IsDone());
    // The old scene stays active for as long as the new one is held back.
    EXPECT_EQ(runtime.ActiveScene().BuildIndex(), 0);

    op->SetAllowSceneActivation(true);
    // Activation is checked after one more step, which also raises Completed exactly once.
    runtime.Step(0.016f);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(runtime.ActiveScene().BuildIndex(), 1);
    EXPECT_EQ(Marker::destroyed, 1);  // the preload scene's marker, not the kept one
    EXPECT_TRUE(kept->IsAlive());
    EXPECT_EQ(kept->GetScene(), &runtime.PersistentScene());
}

TEST_F(Scenes, UnknownBuildIndexIsAnError) {
    EXPECT_THROW(runtime.LoadScene(7), std::invalid_argument);
    // The background load refuses the index in the call itself, not in a later frame.
    EXPECT_THROW(runtime.LoadSceneAsync(7), std::invalid_argument);
}

}  // namespace
