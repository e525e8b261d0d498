// The character-animations setting over every visitor: switching it freezes or frees them all, visitors spawned
// while it is off stay frozen, and the handler follows the toggle the settings hold now, not one it held before.
#include <gtest/gtest.h>

#include "Game/Visitors/Common/FullVisitorAnimation.h"
#include "Game/Visitors/Common/SingleVisitorAnimation.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/Common/VisitorMovement.h"
#include "Game/Visitors/Common/VisitorsAnimatorHandler.h"
#include "Kelbo/Settings/GameSettings.h"
#include "engine/Core/Transform.h"
#include "engine/World/Animator.h"
#include "game/Support/WorldFixture.h"

namespace {

using Game::Visitors::Common::Visitor;
using Game::Visitors::Common::VisitorsAnimatorHandler;
using Kelbo::Settings::GameSettings;

class VisitorsAnimatorHandlerTest : public TestSupport::WorldTest {
protected:
    VisitorsAnimatorHandlerTest() { GameSettings::ResetForTests(); }
    ~VisitorsAnimatorHandlerTest() override { GameSettings::ResetForTests(); }

    GameSettings& Settings() {
        if (!settings_) settings_ = runtime.CreateObject("Settings")->AddComponent<GameSettings>();
        return *settings_;
    }
    // A settings record in which the player chose the animations on or off.
    static Kelbo::Settings::GameSettingsData Chosen(bool animations) {
        Kelbo::Settings::GameSettingsData data;
        data.IsInitialized = true;
        data.CharacterAnimations = {true, false, animations};
        return data;
    }
    static Engine::Animator* Model(Visitor* v) { return v->Movement()->AnimatorComponent(); }

    GameSettings* settings_ = nullptr;
};

TEST_F(VisitorsAnimatorHandlerTest, SwitchingTheSettingFreezesAndFreesEveryVisitor) {
    Settings().Init(Chosen(true));
    AnimatorHandler();
    AddVisitorTemplate("a");
    Visitor* first = SpawnVisitor("a", {0, 0, 0});
    Visitor* second = MakeVisitor({3, 0, 0});
    EXPECT_TRUE(Model(first)->Enabled());
    // A model knocked off its origin by its animation is put back when frozen.
    Model(first)->transform().SetLocalPosition({0.2f, 0.1f, 0});
    Model(first)->transform().SetLocalRotation(Engine::Quaternion::Euler({0, 30, 0}));

    Settings().Animations()->Set(false);
    for (Visitor* v : {first, second}) {
        EXPECT_FALSE(Model(v)->Enabled());
        EXPECT_EQ(Model(v)->transform().LocalPosition(), Engine::Vector3::Zero());
        EXPECT_NEAR(Model(v)->transform().LocalEulerAngles().y, 0, 1e-3f);
    }

    // Spawned while the setting is off: frozen from the start, a fresh one and one back from the pool alike.
    first->Destroy();
    Visitor* reused = SpawnVisitor("a", {1, 0, 0});
    Visitor* fresh = SpawnVisitor("a", {2, 0, 0});
    EXPECT_EQ(reused, first);
    EXPECT_FALSE(Model(reused)->Enabled());
    EXPECT_FALSE(Model(fresh)->Enabled());

    Settings().Animations()->Set(true);
    for (Visitor* v : {reused, second, fresh}) EXPECT_TRUE(Model(v)->Enabled());
    EXPECT_EQ(AnimatorHandler().AnimationCount(), 3u) << "a pooled visitor registers once";
}

TEST_F(VisitorsAnimatorHandlerTest, AStillAnimationTakesTheSettingAtItsFirstFrame) {
    Settings().Init(Chosen(false));
    AnimatorHandler();
    Visitor* visitor = MakeVisitor({0, 0, 0}, {.fullAnimation = false});
    Engine::GameObject* model = runtime.CreateObject("Model", &visitor->gameObject());
    auto* animator = model->AddComponent<Engine::Animator>();
    visitor->gameObject().AddComponent<Game::Visitors::Common::SingleVisitorAnimation>()->SetAnimator(animator);
    EXPECT_TRUE(animator->Enabled());
    StepFrames(1);
    EXPECT_FALSE(animator->Enabled());
    Settings().Animations()->Set(true);
    EXPECT_TRUE(animator->Enabled());
}

TEST_F(VisitorsAnimatorHandlerTest, AHandlerEnabledBeforeTheSettingsLoadFollowsTheirToggleOnceTheyDo) {
    VisitorsAnimatorHandler& handler = AnimatorHandler();
    Visitor* visitor = MakeVisitor({0, 0, 0});
    EXPECT_FALSE(handler.IsActive()) << "the stand-in reads off";
    EXPECT_FALSE(Model(visitor)->Enabled());

    Settings().Init(Chosen(true));
    EXPECT_TRUE(handler.IsActive());
    EXPECT_TRUE(Model(visitor)->Enabled());
    Settings().Animations()->Set(false);
    EXPECT_FALSE(Model(visitor)->Enabled()) << "the player's change is heard on the toggle taken over";
}

TEST_F(VisitorsAnimatorHandlerTest, SettingsLoadedAgainReplaceTheToggleAndOnlyTheNewOneIsHeard) {
    Settings().Init(Chosen(true));
    VisitorsAnimatorHandler& handler = AnimatorHandler();
    Visitor* visitor = MakeVisitor({0, 0, 0});
    Kelbo::Settings::SettingsBoolValue* old = Settings().Animations();

    Settings().Init(Chosen(false));  // a cloud copy loaded over the local one, say
    ASSERT_NE(Settings().Animations(), old);
    EXPECT_FALSE(handler.IsActive());
    EXPECT_FALSE(Model(visitor)->Enabled());

    old->Set(true);
    EXPECT_FALSE(Model(visitor)->Enabled()) << "the replaced toggle no longer drives anything";
    Settings().Animations()->Set(true);
    EXPECT_TRUE(Model(visitor)->Enabled());

    // Disabled, it listens to nothing; enabled again, it listens to the toggle it holds.
    handler.SetEnabled(false);
    Settings().Animations()->Set(false);
    EXPECT_TRUE(Model(visitor)->Enabled());
    handler.SetEnabled(true);
    Settings().Animations()->Set(true);
    Settings().Animations()->Set(false);
    EXPECT_FALSE(Model(visitor)->Enabled());
}

}  // namespace
