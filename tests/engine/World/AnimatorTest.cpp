// Animator bool parameters by name hash.
#include <gtest/gtest.h>

#include "engine/Core/Runtime.h"
#include "engine/World/Animator.h"

namespace {

using Engine::Animator;

// Sets and reads bool parameters on one animator, mixing the hash and name overloads to show that
// both reach the same value. Hashes must be repeatable and case-sensitive, and a parameter that
// was never set reads as false.
TEST(AnimatorTest, BoolsAreSetAndReadByTheHashOfTheirName) {
    Engine::Runtime runtime;
    auto* animator = runtime.CreateObject("Figure")->AddComponent<Animator>();
    const int walk = Animator::StringToHash("IsWalk");
    EXPECT_EQ(walk, Animator::StringToHash("IsWalk"));
    EXPECT_NE(walk, Animator::StringToHash("IsRun"));
    EXPECT_NE(walk, Animator::StringToHash("isWalk"));
    // The literal exceeds the largest 32-bit int, so the cast wraps it to -2128831035.
    EXPECT_EQ(Animator::StringToHash(""), static_cast<int>(2166136261u));

    EXPECT_FALSE(animator->GetBool(walk));  // never set
    animator->SetBool(walk, true);
    EXPECT_TRUE(animator->GetBool(walk));
    EXPECT_TRUE(animator->GetBool("IsWalk"));
    EXPECT_FALSE(animator->GetBool("IsRun"));
    animator->SetBool("IsWalk", false);
    EXPECT_FALSE(animator->GetBool(walk));

    animator->SetEnabled(false);
    EXPECT_FALSE(animator->Enabled());
}

}  // namespace
