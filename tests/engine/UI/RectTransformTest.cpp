// Rectangle arithmetic: anchors, pivot, offsets, resizing, canvas scaling and world placement.
#include <gtest/gtest.h>

#include <cmath>

#include "UiScene.h"
#include "engine/UI/LayoutRebuilder.h"

namespace {

using Engine::RectTransform;
using Engine::Vector2;

// The label goes into both messages because a failure is reported at these lines and not at the
// caller's, so it alone tells which case went wrong. Both axes are checked even if the first one
// fails.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// There is no canvas here, so the numbers are not affected by any scaling. The runtime is a member
// and therefore exists before SetUp creates the first object.
class RectTransformTest : public ::testing::Test {
protected:
    // A root rectangle of 400 x 200 with its pivot in the middle: its rectangle is (-200, -100) .. (200, 100).
    void SetUp() override {
        parentObject = Engine::CreateUIObject("parent");
        parent = Engine::RectOf(parentObject);
        // A root has no parent rectangle to stretch with, so its size delta is its whole size.
        parent->SetSizeDelta({400, 200});
    }
    // Every call adds one more child under the same parent. Earlier ones stay, but they do not
    // influence the arithmetic of later ones.
    RectTransform* Child() { return Engine::RectOf(Engine::CreateUIObject("child", parentObject)); }

    Engine::Runtime runtime;
    Engine::GameObject* parentObject = nullptr;
    RectTransform* parent = nullptr;
};

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsFollowFromTheParentRectangle) {
    // The size is the parent's size times the anchor span, plus the size delta. The bottom strip
    // gives 400 * 1 - 40 = 360 by 200 * 0 + 60 = 60. Its offsets are the anchored position minus
    // the pivot's share of the delta, and plus the rest: 0 - 0.5 * -40 = 20 at the left and 0 +
    // 0.5 * -40 = -20 at the right.
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vector2 size, localPosition, offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 50},
         {100, 50}, {10, 20}, {-40, -5}, {60, 45}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -10},
         {380, 190}, {0, 0}, {10, 5}, {-10, -5}},
        {"top left corner", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {50, 30},
         {50, 30}, {-195, 95}, {5, -35}, {55, -5}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-40, 60},
         {360, 60}, {0, -90}, {20, 10}, {-20, 70}},
        {"bottom right pivot", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {80, 40},
         {80, 40}, {190, -90}, {-90, 10}, {-10, 50}},
    };
    for (const Case& c : cases) {
        RectTransform* r = Child();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        r->SetAnchoredPosition(c.anchored);
        r->SetSizeDelta(c.sizeDelta);
        ExpectNear(r->Size(), c.size, c.name);
        Engine::Vector3 lp = r->LocalPosition();
        ExpectNear({lp.x, lp.y}, c.localPosition, c.name);
        ExpectNear(r->OffsetMin(), c.offsetMin, c.name);
        ExpectNear(r->OffsetMax(), c.offsetMax, c.name);
        // The rectangle has the pivot at its origin.
        Engine::Rect rect = r->Rect();
        // For the top left corner case the pivot (0, 1) and size 50 x 30 give a lower-left corner
        // of (0, -30): the rectangle hangs below its pivot.
        ExpectNear({rect.x, rect.y}, {-c.pivot.x * c.size.x, -c.pivot.y * c.size.y}, c.name);
        // The transform carries the same local position.
        r->SyncTransform();
        Engine::Vector3 tp = r->transform().LocalPosition();
        ExpectNear({tp.x, tp.y}, c.localPosition, c.name);
    }
}

TEST_F(RectTransformTest, SettingOffsetsPlacesTheEdgesInsideTheAnchors) {
    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {1, 1});
    // An off-centre pivot, so that an offset which moved the wrong edge or ignored the pivot would
    // show up.
    r->SetPivot({0.25f, 0.75f});
    r->SetOffsetMin({10, 20});
    r->SetOffsetMax({-30, -40});
    // Read again after the other offset was set: moving one corner must leave the opposite one
    // where it was.
    ExpectNear(r->OffsetMin(), {10, 20}, "offset min");
    ExpectNear(r->OffsetMax(), {-30, -40}, "offset max");
    // 400 - 10 - 30 = 360 and 200 - 20 - 40 = 140.
    ExpectNear(r->Size(), {360, 140}, "size");
    // Edges in the parent's space: left -200 + 10, right 200 - 30, bottom -100 + 20, top 100 - 40.
    Engine::Vector3 lp = r->LocalPosition();
    Engine::Rect rect = r->Rect();
    // The pivot lies a quarter along the width, at -190 + 0.25 * 360 = -100, and the left edge 90
    // before it.
    EXPECT_NEAR(lp.x + rect.x, -190, 1e-3f);
    EXPECT_NEAR(lp.x + rect.XMax(), 170, 1e-3f);
    EXPECT_NEAR(lp.y + rect.y, -80, 1e-3f);
    EXPECT_NEAR(lp.y + rect.YMax(), 60, 1e-3f);
}

TEST_F(RectTransformTest, ResizingKeepsThePivotInPlace) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot;
    };
    const Case cases[] = {
        {"fixed anchors, top-left pivot", {0, 1}, {0, 1}, {0, 1}},
        {"stretched, centre pivot", {0, 0}, {1, 1}, {0.5f, 0.5f}},
        {"bottom strip, right pivot", {0, 0}, {1, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        RectTransform* r = Child();
        r->SetAnchors(c.anchorMin, c.anchorMax);
        r->SetPivot(c.pivot);
        // Not zero, so that a resize which reset the anchored position would be noticed.
        r->SetAnchoredPosition({7, -3});
        Engine::Vector3 before = r->LocalPosition();
        // The width asked for is the final one, not the delta. Where the anchors span the parent's
        // 400, the size delta has to become 120 - 400 = -280.
        r->SetWidth(120);
        r->SetHeight(33);
        EXPECT_NEAR(r->Width(), 120, 1e-3f) << c.name;
        EXPECT_NEAR(r->Height(), 33, 1e-3f) << c.name;
        Engine::Vector3 after = r->LocalPosition();
        EXPECT_NEAR(after.x, before.x, 1e-3f) << c.name;
        EXPECT_NEAR(after.y, before.y, 1e-3f) << c.name;
    }
}

TEST_F(RectTransformTest, ChildrenFollowWhenTheParentIsResized) {
    RectTransform* r = Child();
    // Anchors and pivot all sit in the upper right corner, so the local position is that corner
    // itself: half the parent's size on each axis.
    r->SetAnchors({1, 1}, {1, 1});
    r->SetPivot({1, 1});
    r->SetAnchoredPosition({0, 0});
    ExpectNear({r->LocalPosition().x, r->LocalPosition().y}, {200, 100}, "before");
    parent->SetSizeDelta({600, 300});
    // The rectangle's own position is right as soon as the parent has changed, without a layout.
    ExpectNear({r->LocalPosition().x, r->LocalPosition().y}, {300, 150}, "computed");
    // The transform is read after a rebuild, which is what carries the new place from the
    // rectangle into it.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
    Engine::Vector3 tp = r->transform().LocalPosition();
    ExpectNear({tp.x, tp.y}, {300, 150}, "placed in the transform");
}

TEST_F(RectTransformTest, AMoveThroughTheTransformIsTakenOver) {
    // A place given before the rectangle was added is kept.
    Engine::GameObject* early = Engine::CreateObject("early", parentObject);
    // The order matters: the place is set while the object has only a transform, and adding the
    // rectangle must adopt it, depth included, instead of starting from zero.
    early->transform().SetLocalPosition({30, 40, 5});
    RectTransform* earlyRect = early->AddComponent<RectTransform>();
    ExpectNear({earlyRect->LocalPosition().x, earlyRect->LocalPosition().y}, {30, 40}, "early place");
    EXPECT_EQ(earlyRect->LocalPosition().z, 5);


    RectTransform* r = Child();
    r->SetAnchors({0, 0}, {0, 0});  // anchor reference at the parent's lower-left corner, (-200, -100)
    r->SetAnchoredPosition({10, 10});
    // This goes around the rectangle, which has to work its anchored position back from the
    // transform: 50 - (-200) = 250 and 60 - (-100) = 160.
    r->transform().SetLocalPosition({50, 60, 0});
    ExpectNear(r->AnchoredPosition(), {250, 160}, "after a direct move");
    // Re-parenting keeps the world place.
    Engine::GameObject* other = Engine::CreateUIObject("other");
    RectTransform* otherRect = Engine::RectOf(other);
    otherRect->SetSizeDelta({100, 100});
    otherRect->SetAnchoredPosition({1000, 0});
    // Taken before the object changes parents, as the value to compare with afterwards.
    Engine::Vector3 world = r->transform().Position();
    r->gameObject().SetParent(other);
    // Taking the rectangle's own lower-left offset away from the world corner leaves the pivot's
    // world place. Plain subtraction is enough because nothing here is rotated or scaled.
    Engine::Vector3 moved = r->WorldCorners()[0] - Engine::Vector3{r->Rect().x, r->Rect().y, 0};
    EXPECT_NEAR(moved.x, world.x, 1e-3f);
    EXPECT_NEAR(moved.y, world.y, 1e-3f);
}

TEST(CanvasScale, ScaleFactorBlendsWidthAndHeightRatios) {
    // The blend is made on a logarithmic scale. At 2160 x 1920 the ratios are 2 and 1, and halfway
    // between them is the square root of 2, about 1.414, not 1.5. With equal ratios, as at 540 x
    // 960, the match value makes no difference.
    struct Case {
        int width, height;
        float match;
        float scale;
    };
    const Case cases[] = {
        {1080, 1920, 0, 1},
        {2160, 1920, 0, 2},
        {2160, 1920, 1, 1},
        {2160, 1920, 0.5f, std::sqrt(2.0f)},
        {540, 960, 0.5f, 0.5f},
    };
    UiTests::UiScene ui;
    for (const Case& c : cases) {
        Engine::Screen::SetSize(c.width, c.height);
        ui.canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(ui.canvas->ScaleFactor(), c.scale, 1e-4f) << c.width << "x" << c.height << " match " << c.match;
        // The new scale has to be applied before the world rectangle is read.
        ui.canvas->UpdateLayout();
        // The canvas rectangle covers the screen whatever the scale.
        Engine::Rect screen = ui.canvas->rectTransform()->WorldRect();
        EXPECT_NEAR(screen.x, 0, 1e-2f);
        EXPECT_NEAR(screen.y, 0, 1e-2f);
        EXPECT_NEAR(screen.width, static_cast<float>(c.width), 1e-2f);
        EXPECT_NEAR(screen.height, static_cast<float>(c.height), 1e-2f);
    }
}

TEST(CanvasScale, WorldCornersAreScreenPixels) {
    UiTests::UiScene ui;
    Engine::Screen::SetSize(1080, 1920);
    ui.canvas->SetReferenceResolution({540, 960});  // scale 2
    ui.canvas->UpdateLayout();
    RectTransform* r = Engine::RectOf(Engine::CreateUIObject("box", ui.canvasObject));
    // Canvas units double on the way to the screen: the centre is at 540 + 10 * 2 = 560 and the
    // box is 200 x 100 pixels, so it runs from 460 to 660 and from 910 to 1010.
    r->SetAnchoredPosition({10, 0});
    r->SetSizeDelta({100, 50});
    Engine::Rect world = r->WorldRect();
    EXPECT_NEAR(world.x, 460, 1e-3f);
    EXPECT_NEAR(world.y, 910, 1e-3f);
    EXPECT_NEAR(world.width, 200, 1e-3f);
    EXPECT_NEAR(world.height, 100, 1e-3f);
    // The two points lie on either side of the right edge at 660. Without the scale that edge
    // would be at 600 and the first point would miss.
    EXPECT_TRUE(r->ContainsScreenPoint({650, 1000}));
    EXPECT_FALSE(r->ContainsScreenPoint({665, 1000}));
}

TEST(CanvasScale, RotatedAndFlattenedRectanglesAreHitWhereTheyAre) {
    UiTests::UiScene ui;
    RectTransform* bar = ui.Rect("bar", 540, 960, 200, 20);
    EXPECT_TRUE(bar->ContainsScreenPoint({620, 960}));
    // Before the turn the bar covers x 440 .. 640 and y 950 .. 970, afterwards x 530 .. 550 and y
    // 860 .. 1060. A test against an unrotated box would get both points below wrong.
    bar->SetZRotation(90);
    EXPECT_NEAR(bar->ZRotation(), 90, 1e-3f);
    EXPECT_FALSE(bar->ContainsScreenPoint({620, 960}));
    EXPECT_TRUE(bar->ContainsScreenPoint({540, 1040}));
    // A width scaled to 0 leaves no area, and a screen point cannot be mapped back through such a
    // scale, so even the centre must count as a miss.
    bar->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(bar->ContainsScreenPoint({540, 960}));
}

}  // namespace
