// The world as the renderer draws it: shapes projected through the camera, flat-shaded, drawn far to near.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/Core/Drivers.h"
#include "engine/Core/Runtime.h"
#include "engine/Rendering/BoxShape.h"
#include "engine/Rendering/FigureShape.h"
#include "engine/Rendering/IconGlyphs.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Rendering/PolygonShape.h"
#include "engine/Rendering/WorldFrame.h"
#include "engine/Rendering/WorldLabel.h"
#include "engine/World/Camera.h"
#include "support/RecordingRenderer.h"

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;
using Item = Testing::RecordingRenderer::DrawnItem;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// Colours compare after shading, so a face's colour is always one of its shape's shades.
bool SameHue(Color shaded, Color base) {
    const float scale = std::max({shaded.r, shaded.g, shaded.b}) / std::max({base.r, base.g, base.b});
    return std::abs(shaded.r - base.r * scale) < 1e-4f && std::abs(shaded.g - base.g * scale) < 1e-4f &&
           std::abs(shaded.b - base.b * scale) < 1e-4f;
}

class WorldFrameTest : public ::testing::Test {
protected:
    Engine::Runtime runtime;
    Engine::Camera* camera = nullptr;
    // The target is twice the camera's pixel view, so projection has to scale.
    Testing::RecordingRenderer renderer{400, 400};

    void SetUp() override {
        // Straight down from 50 units up: screen right is +x, screen up is +z, 10 camera pixels a unit.
        Engine::GameObject* object = runtime.CreateObject("Camera");
        camera = object->AddComponent<Engine::Camera>();
        camera->SetPixelSize(200, 200);
        camera->SetOrthographicSize(10);
        object->transform().SetPosition({0, 50, 0});
        object->transform().SetEulerAngles({90, 0, 0});
    }

    Engine::BoxShape* Box(Vector3 position, Vector3 size, Color color) {
        Engine::GameObject* o = runtime.CreateObject("Box");
        o->transform().SetPosition(position);
        auto* box = o->AddComponent<Engine::BoxShape>();
        box->SetSize(size);
        box->SetColor(color);
        return box;
    }

    const std::vector<Item>& Draw() {
        renderer.RenderFrame();
        return renderer.Items();
    }

    // Which of the given colours an item is drawn in, by its first vertex.
    static int ColourIndex(const Item& item, std::initializer_list<Color> colours) {
        int i = 0;
        for (Color c : colours) {
            if (!item.vertices.empty() && SameHue(item.vertices.front().color, c)) return i;
            ++i;
        }
        return -1;
    }
};

TEST_F(WorldFrameTest, BoxSeenFromAboveShowsItsTopFaceWhereTheCameraProjectsIt) {
    Box({3, 0, -2}, {2, 2, 2}, kRed);
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 1u);
    // Looking straight down only the top is turned to the camera: two triangles.
    ASSERT_EQ(items[0].vertices.size(), 6u);
    EXPECT_FLOAT_EQ(items[0].depth, 50);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const auto& v : items[0].vertices) {
        minX = std::min(minX, v.position.x);
        maxX = std::max(maxX, v.position.x);
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
        EXPECT_EQ(v.color, Engine::ShadeFace(kRed, {0, 1, 0}));
    }
    // x from 2 to 4 and z from -3 to -1 at 20 target pixels a unit around the centre (200, 200); the target
    // counts y downwards, so a smaller z is lower on the screen.
    EXPECT_NEAR(minX, 240, 1e-2f);
    EXPECT_NEAR(maxX, 280, 1e-2f);
    EXPECT_NEAR(minY, 220, 1e-2f);
    EXPECT_NEAR(maxY, 260, 1e-2f);
}

TEST_F(WorldFrameTest, ProjectionMatchesTheCameraScaledToTheTarget) {
    camera->transform().SetPosition({-85, 100, -65});
    camera->transform().SetEulerAngles({45, 45, 0});
    camera->SetOrthographicSize(50);
    Engine::WorldFrame frame(*camera, 400, 400);
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{12, 3, -7}, Vector3{-30, 0, 40}}) {
        const Vector3 expected = camera->WorldToScreenPoint(p);
        const Vector3 got = frame.Project(p);
        EXPECT_NEAR(got.x, expected.x * 2, 1e-2f);
        EXPECT_NEAR(got.y, 400 - expected.y * 2, 1e-2f);
        EXPECT_NEAR(got.z, expected.z, 1e-3f);
    }
}

TEST_F(WorldFrameTest, ShapesAreDrawnFarToNearWhateverOrderTheyWereMade) {
    Box({0, 10, 0}, {1, 1, 1}, kRed);   // nearest
    Box({0, 0, 0}, {1, 1, 1}, kBlue);   // farthest
    Box({0, 5, 0}, {1, 1, 1}, kGreen);  // between
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(ColourIndex(items[0], {kRed, kGreen, kBlue}), 2);
    EXPECT_EQ(ColourIndex(items[1], {kRed, kGreen, kBlue}), 1);
    EXPECT_EQ(ColourIndex(items[2], {kRed, kGreen, kBlue}), 0);
    EXPECT_GT(items[0].depth, items[1].depth);
    EXPECT_GT(items[1].depth, items[2].depth);
}

TEST_F(WorldFrameTest, ShapesAtTheSameDepthKeepTheOrderTheyWereEnabledIn) {
    Box({0, 0, 0}, {1, 1, 1}, kGreen);
    Engine::BoxShape* red = Box({2, 0, 0}, {1, 1, 1}, kRed);
    Box({4, 0, 0}, {1, 1, 1}, kBlue);
    // Disabling and enabling again moves a shape to the end of the list.
    red->SetEnabled(false);
    red->SetEnabled(true);
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(ColourIndex(items[0], {kRed, kGreen, kBlue}), 1);
    EXPECT_EQ(ColourIndex(items[1], {kRed, kGreen, kBlue}), 2);
    EXPECT_EQ(ColourIndex(items[2], {kRed, kGreen, kBlue}), 0);
}

TEST_F(WorldFrameTest, FloorIsDrawnBeforeWhatStandsOnItFromTheStationCamera) {
    camera->transform().SetPosition({-85, 100, -65});
    camera->transform().SetEulerAngles({45, 45, 0});
    camera->SetOrthographicSize(50);
    // A desk on the near edge of a floor: its centre is nearer than the floor's centre, and it is drawn after.
    Box({-15, 0.5f, -15}, {2, 1, 2}, kRed);
    Engine::GameObject* floorObject = runtime.CreateObject("Floor");
    auto* floor = floorObject->AddComponent<Engine::PolygonShape>();
    floor->SetPoints({{-20, -20}, {20, -20}, {20, 20}, {-20, 20}});
    floor->SetColor(kBlue);
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(ColourIndex(items[0], {kRed, kBlue}), 1);
    EXPECT_EQ(ColourIndex(items[1], {kRed, kBlue}), 0);
    // The floor is lit from above: both of its triangles in the shade of an upward face.
    EXPECT_EQ(items[0].vertices.size(), 6u);
    EXPECT_EQ(items[0].vertices[0].color, Engine::ShadeFace(kBlue, {0, 1, 0}));
}

TEST_F(WorldFrameTest, BoxFromTheStationCameraShowsThreeDifferentlyLitFaces) {
    camera->transform().SetPosition({-85, 100, -65});
    camera->transform().SetEulerAngles({45, 45, 0});
    camera->SetOrthographicSize(50);
    Box({0, 1, 0}, {4, 2, 4}, {0.8f, 0.8f, 0.8f, 1});
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 1u);
    // Top, and the two sides facing the camera; the three faces turned away are left out.
    ASSERT_EQ(items[0].vertices.size(), 18u);
    const Color a = items[0].vertices[0].color, b = items[0].vertices[6].color, c = items[0].vertices[12].color;
    EXPECT_NE(a, b);
    EXPECT_NE(a, c);
    EXPECT_NE(b, c);
}

TEST_F(WorldFrameTest, PersonInFrontOfTheFarEndOfALongWallIsDrawnOverIt) {
    camera->transform().SetPosition({-85, 100, -65});
    camera->transform().SetEulerAngles({45, 45, 0});
    camera->SetOrthographicSize(50);
    Box({0, 1.5f, 0}, {40, 3, 0.3f}, kBlue);
    // The camera looks from -z: the person stands on the near side, by the wall's far end.
    Engine::GameObject* person = runtime.CreateObject("Visitor");
    person->transform().SetPosition({18, 0, -1});
    person->AddComponent<Engine::FigureShape>()->SetColor(kRed);
    const auto& items = Draw();
    // The wall is drawn in pieces along its length, each sorted by its own centre.
    ASSERT_EQ(items.size(), 11u);
    int personAt = -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (ColourIndex(items[i], {kRed, kBlue}) == 0) personAt = static_cast<int>(i);
    ASSERT_GE(personAt, 0);
    const float x = Engine::WorldFrame(*camera, 400, 400).Project({18, 0.9f, -1}).x;
    int behind = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (static_cast<int>(i) == personAt) continue;
        float minX = 1e9f, maxX = -1e9f;
        for (const auto& v : items[i].vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
        }
        if (minX <= x && x <= maxX) {
            EXPECT_LT(static_cast<int>(i), personAt) << "a wall piece behind the person covers it";
            ++behind;
        }
    }
    EXPECT_GE(behind, 1);
}

TEST_F(WorldFrameTest, WhatIsOutsideTheClipPlanesOrNotActiveIsNotDrawn) {
    Box({0, 60, 0}, {1, 1, 1}, kRed);  // behind the camera
    camera->SetFarClipPlane(100);
    Box({0, -80, 0}, {1, 1, 1}, kGreen);  // beyond the far plane
    Engine::BoxShape* disabled = Box({1, 0, 0}, {1, 1, 1}, kBlue);
    disabled->SetEnabled(false);
    Engine::BoxShape* hidden = Box({2, 0, 0}, {1, 1, 1}, kBlue);
    hidden->gameObject().SetActive(false);
    Box({3, 0, 0}, {1, 1, 1}, kRed)->gameObject().SetActive(true);
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_FLOAT_EQ(items[0].depth, 50);
}

TEST_F(WorldFrameTest, ShapesFollowTheirObjectsTransform) {
    Engine::BoxShape* box = Box({0, 0, 0}, {2, 2, 2}, kRed);
    box->SetCenter({0, 0, 1});
    box->transform().SetPosition({5, 0, 0});
    box->transform().SetEulerAngles({0, 90, 0});  // local +z turns to world +x
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 1u);
    float minX = 1e9f;
    for (const auto& v : items[0].vertices) minX = std::min(minX, v.position.x);
    // The centre ends at x = 6: the face spans 5 to 7, which is 300 to 340 in target pixels.
    EXPECT_NEAR(minX, 300, 1e-2f);
}

TEST_F(WorldFrameTest, LabelIsDrawnAtItsPointAndCoveredByNearerShapes) {
    Engine::GameObject* o = runtime.CreateObject("Label");
    o->transform().SetPosition({-5, 1, 5});
    auto* label = o->AddComponent<Engine::WorldLabel>();
    label->SetText("Coffee");
    label->SetFontSize(18);
    Box({-5, 3, 5}, {1, 1, 1}, kRed);    // above it, nearer the camera
    Box({-5, -3, 5}, {1, 1, 1}, kBlue);  // below it
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(ColourIndex(items[0], {kRed, kBlue}), 1);
    ASSERT_TRUE(items[1].isLabel);
    EXPECT_EQ(items[1].label.text, "Coffee");
    EXPECT_FLOAT_EQ(items[1].label.fontSize, 18);
    EXPECT_NEAR(items[1].label.position.x, 100, 1e-2f);
    EXPECT_NEAR(items[1].label.position.y, 100, 1e-2f);
    EXPECT_EQ(ColourIndex(items[2], {kRed, kBlue}), 0);
    EXPECT_TRUE(items[1].label.icon.empty());

    // An icon goes with the label as its glyph; a label of an unknown icon and no text is not drawn.
    label->SetIcon("lock");
    ASSERT_EQ(Draw().size(), 3u);
    EXPECT_EQ(renderer.Items()[1].label.icon, Engine::IconGlyphUtf8("lock"));
    label->SetText("");
    label->SetIcon("no_such_icon");
    EXPECT_EQ(Draw().size(), 2u);
}

TEST_F(WorldFrameTest, FiguresAreOneItemEachTintedByTheirColour) {
    camera->transform().SetPosition({-85, 100, -65});
    camera->transform().SetEulerAngles({45, 45, 0});
    for (Vector3 p : {Vector3{0, 0, 0}, Vector3{3, 0, 0}}) {
        Engine::GameObject* o = runtime.CreateObject("Visitor");
        o->transform().SetPosition(p);
        o->AddComponent<Engine::FigureShape>()->SetColor(p.x == 0 ? kRed : kGreen);
    }
    const auto& items = Draw();
    ASSERT_EQ(items.size(), 2u);
    for (const Item& item : items) {
        // Body and head, each three faces.
        EXPECT_EQ(item.vertices.size(), 36u);
        EXPECT_TRUE(SameHue(item.vertices.front().color, kRed) || SameHue(item.vertices.front().color, kGreen));
    }
    EXPECT_NE(ColourIndex(items[0], {kRed, kGreen}), ColourIndex(items[1], {kRed, kGreen}));
}

TEST_F(WorldFrameTest, ParticleBurstSpreadsFadesAndEnds) {
    Engine::GameObject* o = runtime.CreateObject("Burst");
    o->transform().SetPosition({0, 0, 0});
    auto* effect = o->AddComponent<Engine::ParticleEffect>();
    effect->SetCount(10);
    effect->SetDuration(0.5f);
    EXPECT_TRUE(Draw().empty());

    effect->Play();
    Engine::HeadlessDriver driver(runtime);
    driver.RunFrames(6);
    auto spread = [&] {
        float far = 0;
        for (Vector3 p : effect->ParticlePositions()) far = std::max(far, Vector2{p.x, p.z}.Magnitude());
        return far;
    };
    const float early = spread();
    ASSERT_EQ(Draw().size(), 1u);
    EXPECT_EQ(renderer.Items()[0].vertices.size(), 60u);  // a small square per particle
    const float earlyAlpha = renderer.Items()[0].vertices[0].color.a;

    driver.RunFrames(12);
    EXPECT_GT(spread(), early);
    ASSERT_EQ(Draw().size(), 1u);
    EXPECT_LT(renderer.Items()[0].vertices[0].color.a, earlyAlpha);

    driver.RunFrames(20);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_TRUE(Draw().empty());
}

float Area(const std::vector<Vector2>& p, const std::vector<int>& triangles) {
    float sum = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a = p[triangles[i]], b = p[triangles[i + 1]], c = p[triangles[i + 2]];
        sum += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return sum;
}

TEST(TriangulateTest, OutlinesAreCoveredExactlyOnceEitherWinding) {
    struct Case {
        const char* name;
        std::vector<Vector2> points;
        float area;
    };
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {4, 0}, {4, 4}, {0, 4}}, 16},
        {"L counter-clockwise", {{0, 0}, {6, 0}, {6, 2}, {2, 2}, {2, 6}, {0, 6}}, 20},
        {"L clockwise", {{0, 6}, {2, 6}, {2, 2}, {6, 2}, {6, 0}, {0, 0}}, 20},
        {"U", {{0, 0}, {6, 0}, {6, 5}, {4, 5}, {4, 2}, {2, 2}, {2, 5}, {0, 5}}, 24},
    };
    for (const Case& c : cases) {
        const std::vector<int> triangles = Engine::Triangulate(c.points);
        EXPECT_EQ(triangles.size(), (c.points.size() - 2) * 3) << c.name;
        EXPECT_NEAR(Area(c.points, triangles), c.area, 1e-3f) << c.name;
    }
    EXPECT_TRUE(Engine::Triangulate({{0, 0}, {1, 0}}).empty());
}

TEST(ShadeFaceTest, TopIsBrightestAndNoFaceIsBlack) {
    const Color base{0.5f, 0.6f, 0.7f, 0.8f};
    const Color top = Engine::ShadeFace(base, {0, 1, 0});
    const Color bottom = Engine::ShadeFace(base, {0, -1, 0});
    EXPECT_GT(top.r, Engine::ShadeFace(base, {1, 0, 0}).r);
    EXPECT_GT(top.r, Engine::ShadeFace(base, {0, 0, 1}).r);
    EXPECT_GT(bottom.r, 0.1f);
    EXPECT_FLOAT_EQ(top.a, 0.8f);
}

}  // namespace
