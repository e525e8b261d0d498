// Rectangle setters: insets, height around the pivot, anchored X and Y, and picture alphas.
#include <gtest/gtest.h>

#include <vector>

#include "Kelbo/Common/Extensions/RectTransformExtensions.h"
#include "kelbo/UI/UiFixture.h"
#include "engine/UI/Image.h"
#include "engine/UI/SpriteRenderer.h"

namespace {

using Kelbo::Common::Extensions::RectTransformExtensions;

// Checks that a rectangle or colour setter changes its one value and leaves the neighbouring ones
// alone. The rectangle setters run under several anchor and pivot layouts, because size, offsets
// and anchored position all depend on those. The alpha setters run on an image and on a sprite.
class RectTransformExtensionsTest : public KelboTests::UiFixture {};

struct Layout {
    const char* name;
    Engine::Vector2 anchorMin, anchorMax, pivot;
};

// Where the anchors meet in height, the offsets alone give it: 60 + 40 = 100. Where they stretch,
// the parent's 600 is added, making 700, so SetHeight must allow for the parent to reach 250.
const std::vector<Layout> kLayouts = {
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"bottom pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0}},
    {"top pivot, stretched", {0, 0}, {1, 1}, {0.2f, 1}},
    {"stretched across, pivot a quarter up", {0, 0.5f}, {1, 0.5f}, {0.5f, 0.25f}},
};

TEST_F(RectTransformExtensionsTest, EachSetterChangesItsOneValueAndKeepsTheRest) {
    for (const Layout& l : kLayouts) {
        SCOPED_TRACE(l.name);
        Engine::RectTransform* parent = Rect("parent", 540, 960, 400, 600);
        // Builds a fresh rectangle, so one setter's change cannot reach the next check. The
        // offsets are written last, so that they start at the same numbers whatever the anchors
        // and pivot.
        auto make = [&] {
            Engine::RectTransform* r = Rect("r", 10, -20, 120, 80, &parent->gameObject());
            r->SetAnchors(l.anchorMin, l.anchorMax);
            r->SetPivot(l.pivot);
            r->SetOffsetMin({-30, -40});
            r->SetOffsetMax({50, 60});
            return r;
        };

        Engine::RectTransform* r = make();
        const Engine::Vector3 pivotAt = r->LocalPosition();
        const float width = r->Width();
        RectTransformExtensions::SetHeight(*r, 250);
        EXPECT_FLOAT_EQ(r->Height(), 250);
        EXPECT_FLOAT_EQ(r->Width(), width);
        EXPECT_NEAR(r->LocalPosition().x, pivotAt.x, 1e-4);
        EXPECT_NEAR(r->LocalPosition().y, pivotAt.y, 1e-4) << "the pivot stays in place";

        r = make();
        // Offsets count upwards from the anchor, so an inset of 15 from the top is stored as -15.
        // The bottom inset below keeps its sign.
        RectTransformExtensions::SetTop(*r, 15);
        EXPECT_FLOAT_EQ(r->OffsetMax().y, -15);
        EXPECT_FLOAT_EQ(r->OffsetMax().x, 50);
        EXPECT_FLOAT_EQ(r->OffsetMin().y, -40);

        r = make();
        RectTransformExtensions::SetBottom(*r, 12);
        EXPECT_FLOAT_EQ(r->OffsetMin().y, 12);
        EXPECT_FLOAT_EQ(r->OffsetMin().x, -30);
        EXPECT_FLOAT_EQ(r->OffsetMax().y, 60);

        r = make();
        const Engine::Vector2 at = r->AnchoredPosition();
        RectTransformExtensions::SetPosX(*r, 77);
        EXPECT_FLOAT_EQ(r->AnchoredPosition().x, 77);
        EXPECT_FLOAT_EQ(r->AnchoredPosition().y, at.y);
        // Runs on the same rectangle as SetPosX, so the 77 must survive it.
        RectTransformExtensions::SetAnchoredY(*r, -5);
        EXPECT_FLOAT_EQ(r->AnchoredPosition().x, 77);
        EXPECT_FLOAT_EQ(r->AnchoredPosition().y, -5);
    }
}

TEST_F(RectTransformExtensionsTest, AlphaSettersKeepTheColour) {
    Engine::GameObject* o = Engine::CreateUIObject("picture", canvasObject);
    auto* image = o->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1});
    RectTransformExtensions::SetAlpha(*image, 0.5f);
    EXPECT_EQ(image->Color(), (Engine::Color{0.2f, 0.4f, 0.6f, 0.5f}));

    auto* sprite = Engine::CreateObject("sprite")->AddComponent<Engine::SpriteRenderer>();
    sprite->SetColor({1, 0, 0, 1});
    RectTransformExtensions::SetAlpha(*sprite, 0.25f);
    EXPECT_EQ(sprite->Color(), (Engine::Color{1, 0, 0, 0.25f}));
}

}  // namespace
