// The world's shapes as a scene file declares them, and a bad outline failing at load.
#include <gtest/gtest.h>

#include "engine/Rendering/BoxShape.h"
#include "engine/Rendering/FigureShape.h"
#include "engine/Rendering/ParticleEffect.h"
#include "engine/Rendering/PolygonShape.h"
#include "engine/Rendering/WorldLabel.h"
#include "engine/Scenes/SceneTestSupport.h"
#include "support/RecordingRenderer.h"

namespace {

using namespace SceneTests;
using namespace Engine;

// Loads a small JSON scene and checks that the declared values arrive in their components, that
// the result is drawn in the expected order, and that a two-point outline is refused with an error
// naming the place. Objects are looked up by a path of names from the root, such as Hall/Desk. The
// numbers in the scene and those expected by the tests belong together and must be changed
// together. The registry test at the end works without a scene.
const char* const kShapes = R"({"objects": [
  {"name": "Camera", "position": [0, 50, 0], "rotation": [90, 0, 0],
   "components": {"Camera": {"orthographicSize": 10, "pixelSize": [200, 200]}}},
  {"name": "Hall", "components": {
     "PolygonShape": {"points": [[-10, -10], [10, -10], [10, 0], [0, 0], [0, 10], [-10, 10]], "color": "#808080"}},
   "children": [
     {"name": "Desk", "position": [-5, 0.5, -5], "components": {
        "BoxShape": {"center": [0, 0.25, 0], "size": [3, 1, 1.5], "color": "#8B5A2B"},
        "WorldLabel": {"text": "Tickets", "color": "#FFFFFF", "fontSize": 16, "icon": "ticket"},
        "ParticleEffect": {"color": "#FFD700", "count": 8, "duration": 0.6, "speed": 3}}},
     {"name": "Visitor", "position": [-2, 0, -2], "components": {"FigureShape": {"color": "#3366FF", "height": 1.6}}}]}]})";

class RenderingComponents : public ::testing::Test, public SceneFixture {
protected:
    void SetUp() override { Load(kShapes, "shapes.json"); }
};

TEST_F(RenderingComponents, EveryFieldReachesItsShape) {
    auto* floor = Get<PolygonShape>("Hall");
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->Points().size(), 6u);
    // Hex 80 is 128, and a colour given with six digits gets alpha 1.
    EXPECT_EQ(floor->Color(), (Color{128 / 255.0f, 128 / 255.0f, 128 / 255.0f, 1}));
    auto* desk = Get<BoxShape>("Hall/Desk");
    ASSERT_NE(desk, nullptr);
    EXPECT_EQ(desk->Center(), (Vector3{0, 0.25f, 0}));
    EXPECT_EQ(desk->Size(), (Vector3{3, 1, 1.5f}));
    auto* label = Get<WorldLabel>("Hall/Desk");
    EXPECT_EQ(label->Text(), "Tickets");
    EXPECT_FLOAT_EQ(label->FontSize(), 16);
    EXPECT_EQ(label->Icon(), "ticket");
    auto* burst = Get<ParticleEffect>("Hall/Desk");
    EXPECT_EQ(burst->Count(), 8);
    EXPECT_FLOAT_EQ(burst->Duration(), 0.6f);
    EXPECT_FLOAT_EQ(burst->Speed(), 3);
    // Loading does not start a burst, which is why the drawing test below counts no item for it.
    EXPECT_FALSE(burst->IsPlaying());
    auto* figure = Get<FigureShape>("Hall/Visitor");
    EXPECT_FLOAT_EQ(figure->Height(), 1.6f);
    EXPECT_EQ(figure->Color(), (Color{51 / 255.0f, 102 / 255.0f, 1, 1}));
}

TEST_F(RenderingComponents, LoadedSceneIsDrawnFloorFirst) {
    // The size matches the camera's pixelSize in the scene.
    Testing::RecordingRenderer renderer(200, 200);
    renderer.RenderFrame();
    const auto& items = renderer.Items();
    // Floor, the label at the desk's feet, the desk's top, the figure's body and head tops; the burst has not
    // been played.
    ASSERT_EQ(items.size(), 4u);
    // An outline of n corners splits into n - 2 triangles, so the six corners give 4 triangles of
    // 3 vertices.
    EXPECT_EQ(items[0].vertices.size(), 4u * 3);  // the L-shaped floor in four triangles
    EXPECT_TRUE(items[1].isLabel);
    // Two triangles for the top face. Seen from height 50 the floor is 50 away, the label 49.5 and
    // this top 48.75 (0.5 + 0.25 + half of 1 up), which fits the order of the items.
    EXPECT_EQ(items[2].vertices.size(), 6u);
    EXPECT_EQ(items[3].vertices.size(), 12u);
}

TEST_F(RenderingComponents, OutlineOfFewerThanThreePointsFailsAtLoad) {
    // Caught by hand instead of with EXPECT_THROW, so that the fields of the error can be checked
    // one by one.
    try {
        Load(R"({"objects": [{"name": "Street", "components": {"PolygonShape": {"points": [[0, 0], [1, 0]]}}}]})",
             "street.json");
        FAIL() << "loaded";
    } catch (const SceneFileError& e) {
        EXPECT_EQ(e.File(), "street.json");
        EXPECT_EQ(e.ObjectPath(), "Street");
        // The field is reported as component name, dot, field name.
        EXPECT_EQ(e.Field(), "PolygonShape.points");
        EXPECT_NE(e.Reason().find("three points"), std::string::npos) << e.what();
    }
}

TEST(RenderingComponentNames, EveryShapeIsRegisteredWithTheEngineComponents) {
    ComponentRegistry r;
    RegisterEngineComponents(r);
    for (const char* name : {"BoxShape", "PolygonShape", "FigureShape", "WorldLabel", "ParticleEffect"})
        EXPECT_NE(r.Find(name), nullptr) << name;
}

}  // namespace
