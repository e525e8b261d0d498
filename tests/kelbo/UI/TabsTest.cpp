// Tab groups: one tab on at a time, chosen by code or by a click through the pointer, back to the first tab
// whenever the group is disabled.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Kelbo/UI/Tabs/SwitchableTabs.h"
#include "kelbo/UI/UiFixture.h"

namespace {

using Kelbo::UI::Tabs::SwitchableTabItem;
using Kelbo::UI::Tabs::SwitchableTabs;

class TabsTest : public KelboTests::UiFixture {
protected:
    // The group switches back to tab 0 when the runtime goes down; nothing here may hear it then.
    void TearDown() override {
        if (tabGroup) tabGroup->Switched.Clear();
    }

    // Three tab buttons side by side at y 1700, the group on its own object (inactive until Show).
    void Build() {
        group = &Rect("Tabs", 540, 960, 1080, 1920)->gameObject();  // the whole screen: children at x - 540, y - 960
        group->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            Engine::Button* button = MakeButton("tab" + std::to_string(i), X(i) - 540, 1700 - 960, group);
            tabs.push_back(button->gameObject().AddComponent<SwitchableTabItem>(button, false));
        }
        tabGroup = group->AddComponent<SwitchableTabs>(tabs);
        tabGroup->Switched.Add([this](SwitchableTabItem* item) { switched.push_back(IndexOf(item)); });
    }
    static float X(int i) { return 300.0f + 200.0f * static_cast<float>(i); }
    int IndexOf(const SwitchableTabItem* item) const {
        for (std::size_t i = 0; i < tabs.size(); ++i)
            if (tabs[i] == item) return static_cast<int>(i);
        return -1;
    }
    std::string OnTabs() const {
        std::string s;
        for (auto* tab : tabs) s += tab->IsOn() ? '1' : '0';
        return s;
    }
    std::vector<int> Take() {
        std::vector<int> taken;
        taken.swap(switched);
        return taken;
    }

    Engine::GameObject* group = nullptr;
    std::vector<SwitchableTabItem*> tabs;
    SwitchableTabs* tabGroup = nullptr;
    std::vector<int> switched;
};

TEST_F(TabsTest, TheFirstTabIsShownWhenTheGroupIsFirstEnabled) {
    Build();
    group->SetActive(true);
    EXPECT_EQ(OnTabs(), "100");
    EXPECT_EQ(tabGroup->GetActiveTab(), tabs[0]);
    EXPECT_EQ(Take(), std::vector<int>{0});
}

TEST_F(TabsTest, AClickOnATabSwitchesToItButLeavesTheChosenTabAlone) {
    Build();
    group->SetActive(true);
    Take();

    Click({X(2), 1700});
    EXPECT_EQ(OnTabs(), "001");
    EXPECT_EQ(Take(), std::vector<int>{2});
    EXPECT_EQ(tabGroup->GetActiveTab(), tabs[0]) << "a click is not a choice made by code";

    Click({X(2), 1700});  // the tab already on
    EXPECT_EQ(OnTabs(), "001");
    EXPECT_EQ(Take(), std::vector<int>{2});

    Click({X(1) + 30, 1700});
    EXPECT_EQ(OnTabs(), "010");
    EXPECT_EQ(Take(), std::vector<int>{1});
}

TEST_F(TabsTest, ChoosingATabByCodeLeavesOnlyThatTabOn) {
    Build();
    group->SetActive(true);
    Take();
    tabGroup->SetActiveTab(1);
    EXPECT_EQ(OnTabs(), "010");
    EXPECT_EQ(tabGroup->GetActiveTab(), tabs[1]);
    tabGroup->SetActiveTab(tabs[2]);
    EXPECT_EQ(OnTabs(), "001");
    EXPECT_EQ(Take(), (std::vector<int>{1, 2}));
    EXPECT_THROW(tabGroup->SetActiveTab(3), std::out_of_range);
    EXPECT_EQ(OnTabs(), "001");
}

TEST_F(TabsTest, DisablingTheGroupGoesBackToTheFirstTabAndStopsFollowingClicks) {
    Build();
    group->SetActive(true);
    tabGroup->SetActiveTab(2);
    Take();

    tabGroup->SetEnabled(false);  // the group alone, so that the tab buttons stay clickable
    EXPECT_EQ(OnTabs(), "100");
    EXPECT_EQ(Take(), std::vector<int>{0}) << "Switched(tab 0) while the group is disabled";
    EXPECT_EQ(tabGroup->GetActiveTab(), tabs[0]);

    Click({X(1), 1700});
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(OnTabs(), "110") << "the tab itself still turns on; the group no longer switches the others";

    tabGroup->SetEnabled(true);
    EXPECT_TRUE(Take().empty()) << "a chosen tab is kept on enable";
    Click({X(2), 1700});
    EXPECT_EQ(OnTabs(), "001");
}

TEST_F(TabsTest, AGroupWithoutTabsIsLeftAloneInsteadOfReadingPastItsList) {
    Engine::GameObject* o = Engine::CreateObject("empty");
    auto* empty = o->AddComponent<SwitchableTabs>(std::vector<SwitchableTabItem*>{});
    int raised = 0;
    empty->Switched.Add([&](SwitchableTabItem*) { ++raised; });
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(empty->GetActiveTab(), nullptr);
    EXPECT_THROW(empty->SetActiveTab(0), std::out_of_range);
    empty->Switched.Clear();
}

}  // namespace
