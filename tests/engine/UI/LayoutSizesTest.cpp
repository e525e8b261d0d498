// Minimum, preferred and flexible sizes in rows and columns: concrete layouts at several container sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiScene.h"
#include "engine/UI/ContentSizeFitter.h"
#include "engine/UI/HorizontalLayoutGroup.h"
#include "engine/UI/LayoutElement.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/VerticalLayoutGroup.h"

namespace {

using Engine::RectTransform;

// Left and top edges of a child inside its parent, from the parent's top-left corner (y downwards).
Engine::Vector2 TopLeftInParent(RectTransform* child) {
    RectTransform* parent = child->ParentRect();
    const Engine::Rect p = parent->Rect();
    const Engine::Vector3 lp = child->LocalPosition();
    const Engine::Rect r = child->Rect();
    return {lp.x + r.x - p.x, p.YMax() - (lp.y + r.YMax())};
}

// Stated sizes of one child along the row; negative: not stated. No element at all when every one is negative.
struct Wish {
    float min = -1, preferred = -1, flexible = -1;
};

class LayoutSizesTest : public ::testing::Test {
protected:
    // A row of the given width and 800 high whose children are 50 x 40 before the layout.
    Engine::HorizontalLayoutGroup* Row(float width, const std::vector<Wish>& wishes) {
        row = ui.Rect("row", 540, 960, width, 800);
        auto* group = row->gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
        group->SetChildControlWidth(true);
        for (const Wish& w : wishes) {
            RectTransform* child = ui.Rect("child", 0, 0, 50, 40, &row->gameObject());
            if (w.min >= 0 || w.preferred >= 0 || w.flexible >= 0) {
                auto* e = child->gameObject().AddComponent<Engine::LayoutElement>();
                e->SetMinWidth(w.min);
                e->SetPreferredWidth(w.preferred);
                e->SetFlexibleWidth(w.flexible);
            }
            children.push_back(child);
        }
        return group;
    }
    void Layout() { Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row); }
    std::vector<float> Widths() const {
        std::vector<float> out;
        for (RectTransform* c : children) out.push_back(c->Width());
        return out;
    }
    std::vector<float> Lefts() const {
        std::vector<float> out;
        for (RectTransform* c : children) out.push_back(TopLeftInParent(c).x);
        return out;
    }

    UiTests::UiScene ui;
    RectTransform* row = nullptr;
    std::vector<RectTransform*> children;
};

void ExpectNear(const std::vector<float>& got, const std::vector<float>& want, const std::string& what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-3f) << what << " [" << i << "]";
}

TEST_F(LayoutSizesTest, ChildrenGrowFromTheirMinimumToTheirPreferredSizeAndFlexibleOnesTakeTheRest) {
    struct Case {
        float width;
        std::vector<float> widths, lefts;
    };
    // 100..200, 100..300 and a flexible one of preferred 0: minimum 200 in all, preferred 500.
    const Case cases[] = {
        {1000, {200, 300, 500}, {0, 200, 500}},  // beyond the preferred sizes: the flexible one takes it all
        {500, {200, 300, 0}, {0, 200, 500}},
        {350, {150, 200, 0}, {0, 150, 350}},  // halfway from the minimum to the preferred sizes
        {200, {100, 100, 0}, {0, 100, 200}},
        {150, {100, 100, 0}, {0, 100, 200}},  // never below the minimum: the row overflows
    };
    for (const Case& c : cases) {
        Row(c.width, {{100, 200, -1}, {100, 300, -1}, {-1, 0, 1}});
        Layout();
        ExpectNear(Widths(), c.widths, "widths at " + std::to_string(c.width));
        ExpectNear(Lefts(), c.lefts, "lefts at " + std::to_string(c.width));
        auto* group = row->gameObject().GetComponent<Engine::HorizontalLayoutGroup>();
        EXPECT_NEAR(group->MinSize(0), 200, 1e-3f);
        EXPECT_NEAR(group->PreferredSize(0), 500, 1e-3f);
        EXPECT_NEAR(group->FlexibleSize(0), 1, 1e-3f);
        Engine::Destroy(&row->gameObject());
        children.clear();
    }
}

TEST_F(LayoutSizesTest, SpareRoomIsSharedByFlexibleWeightWithPaddingAndSpacing) {
    struct Case {
        bool expand;
        std::vector<Wish> wishes;
        std::vector<float> widths, lefts;
    };
    // A row of 1000 with padding 10 at either end and 20 between children: 940 for the children.
    const Case cases[] = {
        // 760 spare beyond the preferred 100 + 100: a quarter and three quarters.
        {false, {{-1, 100, 1}, {-1, 100, 3}}, {290, 670}, {10, 320}},
        {true, {{-1, 100, -1}, {-1, 100, 3}}, {290, 670}, {10, 320}},  // expanding counts as a weight of 1
        {true, {{-1, 100, -1}, {-1, 100, -1}}, {480, 480}, {10, 510}},
        // Nothing flexible: the children keep their preferred sizes and the row is aligned (centred here).
        {false, {{-1, 100, -1}, {-1, 300, -1}}, {100, 300}, {290, 410}},
        // A child that states nothing keeps its own width as its minimum and preferred size.
        {false, {{}, {-1, 100, 1}}, {50, 910}, {10, 80}},
    };
    for (const Case& c : cases) {
        auto* group = Row(1000, c.wishes);
        group->SetPadding({10, 10, 0, 0});
        group->SetSpacing(20);
        group->SetChildForceExpandWidth(c.expand);
        group->SetChildAlignment(Engine::TextAnchor::UpperCenter);
        Layout();
        ExpectNear(Widths(), c.widths, "widths");
        ExpectNear(Lefts(), c.lefts, "lefts");
        Engine::Destroy(&row->gameObject());
        children.clear();
    }
}

TEST_F(LayoutSizesTest, AcrossTheRowChildrenTakeTheirPreferredHeightOrAllOfItWhenFlexible) {
    auto* group = Row(1000, {{}, {}, {}});
    group->SetChildControlHeight(true);
    group->SetPadding({0, 0, 100, 100});  // 600 inside
    auto* a = children[0]->gameObject().AddComponent<Engine::LayoutElement>();
    a->SetMinHeight(50);
    a->SetPreferredHeight(120);
    auto* b = children[1]->gameObject().AddComponent<Engine::LayoutElement>();
    b->SetPreferredHeight(0);
    b->SetFlexibleHeight(1);
    auto* c = children[2]->gameObject().AddComponent<Engine::LayoutElement>();
    c->SetMinHeight(700);  // more than there is
    Layout();
    EXPECT_NEAR(children[0]->Height(), 120, 1e-3f);
    EXPECT_NEAR(children[1]->Height(), 600, 1e-3f);
    EXPECT_NEAR(children[2]->Height(), 700, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(children[0]).y, 100, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(children[1]).y, 100, 1e-3f);
}

TEST_F(LayoutSizesTest, ANestedRowAsksForWhatItsChildrenNeedAndAFitterCanTakeTheMinimum) {
    // A column 800 high holding a row of two 50-wide rigid children and a flexible filler.
    RectTransform* column = ui.Rect("column", 540, 960, 400, 800);
    auto* vertical = column->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    vertical->SetChildControlHeight(true);
    vertical->SetChildControlWidth(true);
    RectTransform* inner = ui.Rect("inner", 0, 0, 10, 10, &column->gameObject());
    auto* horizontal = inner->gameObject().AddComponent<Engine::HorizontalLayoutGroup>();
    horizontal->SetSpacing(10);
    ui.Rect("a", 0, 0, 50, 30, &inner->gameObject());
    ui.Rect("b", 0, 0, 50, 70, &inner->gameObject());
    RectTransform* filler = ui.Rect("filler", 0, 0, 10, 10, &column->gameObject());
    auto* e = filler->gameObject().AddComponent<Engine::LayoutElement>();
    e->SetPreferredHeight(0);
    e->SetFlexibleHeight(1);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(column);
    EXPECT_NEAR(inner->Height(), 70, 1e-3f);  // its tallest child
    EXPECT_NEAR(inner->Width(), 110, 1e-3f);  // both children and the gap
    EXPECT_NEAR(filler->Height(), 730, 1e-3f);
    EXPECT_NEAR(TopLeftInParent(filler).y, 70, 1e-3f);

    // A list that fits its own height to its children's minimum sizes.
    RectTransform* list = ui.Rect("list", 540, 960, 300, 10);
    auto* listGroup = list->gameObject().AddComponent<Engine::VerticalLayoutGroup>();
    listGroup->SetChildControlHeight(true);
    for (int i = 0; i < 2; ++i) {
        auto* item =
            ui.Rect("item", 0, 0, 300, 10, &list->gameObject())->gameObject().AddComponent<Engine::LayoutElement>();
        item->SetMinHeight(30);
        item->SetPreferredHeight(80);
    }
    auto* fitter = list->gameObject().AddComponent<Engine::ContentSizeFitter>();
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::MinSize);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_NEAR(list->Height(), 60, 1e-3f);
    fitter->SetVerticalFit(Engine::ContentSizeFitter::FitMode::PreferredSize);
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    EXPECT_NEAR(list->Height(), 160, 1e-3f);
}

}  // namespace
