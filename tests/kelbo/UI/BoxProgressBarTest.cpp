// The world bar: a box shortened from its right end, its full size read when it first shows a value.
#include <gtest/gtest.h>

#include "Kelbo/Progress/BoxProgressBar.h"
#include "engine/Rendering/BoxShape.h"
#include "support/SimulatedRun.h"

namespace {

class BoxProgressBarTest : public TestSupport::SimulatedRunTest {};

TEST_F(BoxProgressBarTest, TheBoxFollowsTheValueFromItsLeftEnd) {
    auto* object = runtime.CreateObject("Bar");
    auto* box = object->AddComponent<Engine::BoxShape>();
    auto* bar = object->AddComponent<Kelbo::Progress::BoxProgressBar>();
    bar->SetFill(box);
    // Set after the bar was given the box, as a scene file may bind them.
    box->SetSize({2, 0.2f, 0.4f});
    box->SetCenter({1, 3, 0});

    struct Row {
        float value;
        bool reverse;
        float length;
        float centerX;
    };
    const Row rows[] = {
        {1.0f, false, 2.0f, 1.0f}, {0.25f, false, 0.5f, 0.25f}, {0.0f, false, 0.0f, 0.0f},
        {1.5f, false, 2.0f, 1.0f}, {-1.0f, false, 0.0f, 0.0f},  {0.25f, true, 1.5f, 0.75f},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        bar->SetIsReverse(row.reverse);
        bar->SetValue(row.value);
        EXPECT_FLOAT_EQ(box->Size().x, row.length);
        EXPECT_FLOAT_EQ(box->Center().x, row.centerX);
        EXPECT_FLOAT_EQ(box->Size().z, 0.4f) << "only the length changes";
        EXPECT_FLOAT_EQ(box->Center().y, 3.0f);
    }
    bar->ResetValue(0.5f);
    EXPECT_FLOAT_EQ(box->Size().x, 1.0f);
    EXPECT_FLOAT_EQ(bar->Shown(), 0.5f);
}

}  // namespace
