// Layout groups and size fitters: grids, rows and columns, rebuilt on demand and at the end of each frame.
#include <gtest/gtest.h>

#include <vector>

#include "UiScene.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/GridLayoutGroup.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace {

using Engine::RectTransform;
using Engine::Vector2;

// Left and top edges of a child inside its parent, measured from the parent's top-left corner (y downwards).
Vector2 TopLeftInParent(RectTransform* child) {
    // A local position is where the child's pivot lies relative to the parent's pivot, and a Rect
    // is measured from its own pivot, so their sum gives an edge in the parent's space. A centred
    // 50 x 40 child of a 1000 x 800 parent gives x = 0 - 25 + 500 = 475 and y = 400 - (0 + 20) =
    // 380. The child must have a parent rectangle.
    RectTransform* parent = child->ParentRect();
    Engine::Rect p = parent->Rect();
    Engine::Vector3 lp = child->LocalPosition();
    Engine::Rect r = child->Rect();
    return {lp.x + r.x - p.x, p.YMax() - (lp.y + r.YMax())};
}

// Each test gets a fresh scene, sets up a group with its children, runs one layout and then reads
// the edges back through TopLeftInParent.
class LayoutTest : public ::testing::Test {
protected:
    // A 1000-wide, 800-tall container at the canvas centre, with children of 50 x 40.
    RectTransform* Container() { return ui.Rect("container", 540, 960, 1000, 800); }
    // The children all start at the same place, so any spread between them comes from the layout.
    // The list is in creation order, which is also the order the groups place them in.
    std::vector<RectTransform*> Children(RectTransform* parent, int n) {
        std::vector<RectTransform*> list;
        for (int i = 0; i < n; ++i) list.push_back(ui.Rect("item", 0, 0, 50, 40, &parent->gameObject()));
        return list;
    }

    UiTests::UiScene ui;
};

TEST_F(LayoutTest, GridWithFixedColumnsIsRebuiltImmediately) {
    RectTransform* grid = Container();
    auto* layout = grid->gameObject().AddComponent<Engine::GridLayoutGroup>();
    layout->SetCellSize({300, 300});
    layout->SetSpacing({20, 20});
    // Padding is given as left, right, top, bottom: 10 at the left and 5 at the top here.
    layout->SetPadding({10, 0, 5, 0});
    layout->SetConstraint(Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount);
    layout->SetConstraintCount(3);
    auto items = Children(grid, 5);

    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);

    for (int i = 0; i < 5; ++i) {
        // Items fill a row before starting the next one. With three columns, item 4 is in column 1
        // of row 1, at (10 + 320, 5 + 320) = (330, 325), where 320 is a cell and its spacing.
        const float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        Vector2 at = TopLeftInParent(items[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(at.x, 10 + 320 * col, 1e-3f) << "item " << i;
        EXPECT_NEAR(at.y, 5 + 320 * row, 1e-3f) << "item " << i;
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->Width(), 300, 1e-3f);
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->Height(), 300, 1e-3f);
    }
    // The transforms were placed too, not just the rectangles.
    Engine::Rect world = items[4]->WorldRect();
    // World y grows upwards, so the distance from the top is taken between the two upper edges,
    // while x is a plain difference of left edges.
    Engine::Rect container = grid->WorldRect();
    EXPECT_NEAR(world.x - container.x, 10 + 320, 1e-3f);
    EXPECT_NEAR(container.YMax() - world.YMax(), 5 + 320, 1e-3f);
}

TEST_F(LayoutTest, GridColumnCountFollowsTheConstraint) {
    // The preferred size of n cells is n * 320 - 20, as there is no spacing after the last one:
    // 940 for three and 620 for two. Seven children in three columns need 3 rows; five children in
    // two fixed rows need 3 columns. A fourth column would take 1260 and not fit in 1000.
    struct Case {
        Engine::GridLayoutGroup::ConstraintKind constraint;
        int count, children;
        float preferredWidth, preferredHeight;
        int columnsSeen;
    };
    using K = Engine::GridLayoutGroup::ConstraintKind;
    // Cells 300 with spacing 20 in a 1000-wide grid: three fit across.
    const Case cases[] = {
        {K::Flexible, 1, 7, 3 * 320 - 20, 3 * 320 - 20, 3},
        {K::FixedColumnCount, 2, 5, 2 * 320 - 20, 3 * 320 - 20, 2},
        {K::FixedRowCount, 2, 5, 3 * 320 - 20, 2 * 320 - 20, 3},
    };
    for (const Case& c : cases) {
        RectTransform* grid = Container();
        auto* layout = grid->gameObject().AddComponent<Engine::GridLayoutGroup>();
        layout->SetCellSize({300, 300});
        layout->SetSpacing({20, 20});
        layout->SetConstraint(c.constraint);
        layout->SetConstraintCount(c.count);
        auto items = Children(grid, c.children);
        Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
        EXPECT_NEAR(layout->PreferredSize(0), c.preferredWidth, 1e-3f) << static_cast<int>(c.constraint);
        EXPECT_NEAR(layout->PreferredSize(1), c.preferredHeight, 1e-3f) << static_cast<int>(c.constraint);
        int columns = 0;
        // Columns are counted as the items in the first row. Without padding that row is at y 0
        // and the next at 320, so a limit of 1 separates them clearly.
        for (RectTransform* item : items)
            if (TopLeftInParent(item).y < 1) ++columns;
        EXPECT_EQ(columns, c.columnsSeen) << static_cast<int>(c.constraint);
        Engine::Destroy(&grid->gameObject());
    }
}

TEST_F(LayoutTest, VerticalGroupStacksActiveChildrenAndStretchesWidths) {
    RectTransform* column = Container();
    auto* layout = column->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    layout->SetPadding({8, 12, 6, 0});
    layout->SetSpacing(10);
    layout->SetChildControlWidth(true);
    layout->SetChildForceExpandWidth(true);
    layout->SetChildControlHeight(true);
    auto items = Children(column, 4);
    // Set before the rebuild, because a child without a layout element is stacked at the height it
    // already has. The last child states 25 instead, which replaces its own 40.
    items[1]->SetHeight(70);
    items[2]->gameObject().SetActive(false);
    items[3]->gameObject().AddComponent<Engine::LayoutElement>()->SetPreferredHeight(25);

    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);

    // The third entries belong to the inactive child and are not compared. It takes neither a
    // place nor a gap, so the last child starts at 6 + 40 + 10 + 70 + 10 = 136.
    const float expectedTop[] = {6, 6 + 40 + 10, 0, 6 + 40 + 10 + 70 + 10};
    const float expectedHeight[] = {40, 70, 40, 25};
    for (int i : {0, 1, 3}) {
        Vector2 at = TopLeftInParent(items[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(at.x, 8, 1e-3f) << "item " << i;
        EXPECT_NEAR(at.y, expectedTop[i], 1e-3f) << "item " << i;
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->Width(), 1000 - 20, 1e-3f) << "item " << i;
        EXPECT_NEAR(items[static_cast<std::size_t>(i)]->Height(), expectedHeight[i], 1e-3f) << "item " << i;
    }
    EXPECT_NEAR(items[2]->Width(), 50, 1e-3f);  // the inactive child is left alone
    // 161 in all: three active children, two gaps and the top padding, with no padding at the
    // bottom.
    EXPECT_NEAR(layout->PreferredSize(1), 6 + 40 + 10 + 70 + 10 + 25, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupAlignsItsRowInTheMiddle) {
    RectTransform* row = Container();
    auto* layout = row->gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    // The group is not told to control the children's sizes, so they keep their 50 x 40 and only
    // their places change.
    layout->SetSpacing(20);
    layout->SetChildAlignment(Engine::TextAnchor::MiddleCenter);
    auto items = Children(row, 3);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    // Three 50-wide children with 20 between them: 190 wide, centred in 1000; 40 tall, centred in 800.
    for (int i = 0; i < 3; ++i) {
        // The free space is halved on each axis: (1000 - 190) / 2 = 405 and (800 - 40) / 2 = 380.
        // Each next child is 50 + 20 = 70 further right.
        Vector2 at = TopLeftInParent(items[static_cast<std::size_t>(i)]);
        EXPECT_NEAR(at.x, 405 + 70 * static_cast<float>(i), 1e-3f) << "item " << i;
        EXPECT_NEAR(at.y, 380, 1e-3f) << "item " << i;
    }
}

TEST_F(LayoutTest, ScrollContentFitsItsRowsIncludingANestedGrid) {
    RectTransform* content = ui.Rect("content", 540, 960, 600, 10);
    // With the pivot on the top edge the content grows downwards when the fitter changes its
    // height, as scroll content should.
    content->SetPivot({0.5f, 1});
    auto* column = content->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    column->SetChildControlWidth(true);
    column->SetChildForceExpandWidth(true);
    content->gameObject().AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    RectTransform* header = ui.Rect("header", 0, 0, 10, 100, &content->gameObject());
    // A grid row whose height follows from the width the column gives it: 600 / 200 = 3 columns, 7 cells, 3 rows.
    RectTransform* tiles = ui.Rect("tiles", 0, 0, 10, 10, &content->gameObject());
    // The column sets widths but not heights, so the tiles need a fitter of their own to turn the
    // grid's preferred height into a real one. Without it they would stay 10 high.
    auto* grid = tiles->gameObject().AddComponent<Engine::GridLayoutGroup>();
    grid->SetCellSize({200, 150});
    tiles->gameObject().AddComponent<Engine::ContentSizeFitter>()->SetVerticalFit(
        Engine::ContentSizeFitter::FitMode::PreferredSize);
    Children(tiles, 7);

    // One call on the outermost rectangle has to settle everything. Widths go down from the column
    // to the grid before heights come back up, since the number of rows depends on the final
    // width.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);

    EXPECT_NEAR(tiles->Width(), 600, 1e-3f);
    // Three rows of 150. A height worked out from the old width of 10 would not come to this.
    EXPECT_NEAR(tiles->Height(), 450, 1e-3f);
    EXPECT_NEAR(content->Height(), 100 + 450, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(tiles).y, 100, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(header).y, 0, 1e-3f);
}

TEST_F(LayoutTest, CanvasLaysOutAtTheEndOfEachFrame) {
    RectTransform* column = Container();
    column->gameObject().AddComponent<Engine::VerticalLayoutGroup>()->SetSpacing(5);
    auto items = Children(column, 2);
    EXPECT_NEAR(TopLeftInParent(items[1]).y, 400 - 20, 1e-3f);  // not laid out yet: still centred
    // No rebuild is asked for here: stepping the frame alone must place the children, the second
    // one at 40 + 5 = 45.
    ui.runtime.Step(1.0f / 60);
    EXPECT_NEAR(TopLeftInParent(items[0]).y, 0, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(items[1]).y, 45, 1e-3f);
}

}  // namespace
