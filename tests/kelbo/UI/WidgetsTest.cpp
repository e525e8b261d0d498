// Small widgets: grid fitting, spinner, aspect-ratio scaling, side panels, content reset, link and version
// texts, click sounds, and the selection protocol.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Kelbo/AudioSource/Audio.h"
#include "Kelbo/AudioSource/Music.h"
#include "Kelbo/Common/Selectable/SelectableGroup.h"
#include "Kelbo/Common/Selectable/SelectableMediator.h"
#include "Kelbo/Localization/Localized/LocalizedTmp.h"
#include "Kelbo/Settings/GameSettings.h"
#include "Kelbo/Shadows/FakeShadow.h"
#include "Kelbo/UI/AspectRatioStretching.h"
#include "Kelbo/UI/GridLayoutCustomizingSize.h"
#include "Kelbo/UI/LoadingAnimation.h"
#include "Kelbo/UI/Movable/MovableSideUIAxisX.h"
#include "Kelbo/UI/Movable/MovableSideUIAxisY.h"
#include "Kelbo/UI/ResetContentPosition.h"
#include "Kelbo/UI/TapOnButton.h"
#include "Kelbo/UI/UrlOpener.h"
#include "Kelbo/UI/VersionApplication.h"
#include "kelbo/UI/UiFixture.h"
#include "engine/Audio/AudioSource.h"
#include "engine/UI/Text.h"
#include "engine/UI/Toggle.h"

namespace {

using namespace Kelbo::UI;

// Exercises small UI components on live objects: a test builds a rectangle or object, attaches the
// component under test, then steps frames, clicks or toggles activity and reads the result back.
// Several components act as soon as they are added, enabled or disabled, so their checks follow
// with no frame between; slides, ticks and clicks need stepped frames. The cached screen ratio,
// the application version and the game settings are shared beyond one test, so the tests that
// change them put them back before they end.
class WidgetsTest : public KelboTests::UiFixture {};

// The column count is how many cells fit with a gap between neighbours, and the space left over
// widens the cells. For 1000 / 300 / 20, three cells and two gaps take 940; the remaining 60 gives
// each cell 20 more, and 3 x 320 + 2 x 20 fills the width exactly.
TEST_F(WidgetsTest, AGridFitsAsManySquareCellsAsItsWidthTakes) {
    struct Case {
        float width, cell, spacing;
        int columns;
        float side;
    };
    const std::vector<Case> cases = {
        {1000, 300, 20, 3, 320},  // 60 left over, shared by three
        {300, 300, 20, 1, 300},
        {200, 300, 20, 1, 200},  // narrower than one cell: the cell shrinks
        {1000, 0, 0, 1, 1000},   // no step to count with: one column instead of a hang
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " / " << c.cell << " + " << c.spacing);
        Engine::GameObject& o = Rect("grid", 540, 960, c.width, 500)->gameObject();
        auto* grid = o.AddComponent<Engine::GridLayoutGroup>();
        grid->SetCellSize({c.cell, c.cell});
        grid->SetSpacing({c.spacing, c.spacing});
        // The fitter is handed the grid and rewrites its constraint and cell size, so the starting
        // cell and spacing are set first. The height of 500 plays no part: both sides of a cell
        // come from the width.
        o.AddComponent<GridLayoutCustomizingSize>(grid);
        Frame();
        EXPECT_EQ(grid->Constraint(), Engine::GridLayoutGroup::ConstraintKind::FixedColumnCount);
        EXPECT_EQ(grid->ConstraintCount(), c.columns);
        EXPECT_FLOAT_EQ(grid->CellSize().x, c.side);
        EXPECT_FLOAT_EQ(grid->CellSize().y, c.side);
    }
}

float ZDegrees(const Engine::GameObject& o) {
    float z = o.transform().LocalEulerAngles().z;
    // fmod keeps the sign of its input, so -30 stays -30 here and the return turns it into 330.
    z = std::fmod(z, 360.0f);
    return z < 0 ? z + 360 : z;
}

// The rotation runs in the negative direction. One 0.2 s tick (four frames) gives -30, read as
// 330; two more ticks give -90, read as 270.
TEST_F(WidgetsTest, TheSpinnerStepsThirtyDegreesPerTickAndStartsUprightWhenEnabled) {
    Engine::GameObject* panel = Engine::CreateObject("spinner");
    Engine::GameObject* o = Engine::CreateObject("loading");
    o->AddComponent<LoadingAnimation>(panel, 0.2f);
    Seconds(0.2);
    EXPECT_NEAR(ZDegrees(*panel), 330, 1e-3);
    Seconds(0.4);
    EXPECT_NEAR(ZDegrees(*panel), 270, 1e-3);
    o->SetActive(false);
    // Enabling must reset the angle at once, as no frame is stepped before the check; without the
    // reset the panel would still read 270.
    o->SetActive(true);
    EXPECT_NEAR(ZDegrees(*panel), 0, 1e-3);
}

// The expected scale is 2.333 divided by height / width rounded to three decimals, then held
// between 0.1 and 1.2. For 1536 x 2048 that is 2.333 / 1.333, about 1.75, cut to 1.2; for 100 x
// 3000 it is 2.333 / 30, about 0.08, raised to 0.1.
TEST_F(WidgetsTest, TheLayoutScalesWithTheScreenRatioWithinItsBounds) {
    struct Case {
        int width, height;
        float k;
    };
    const std::vector<Case> cases = {
        {1080, 2400, static_cast<float>(2.333 / 2.222)},
        {1536, 2048, 1.2f},                                // a tablet: clamped
        {1097, 2560, static_cast<float>(2.333 / 2.334)},  // 2.33363 rounds to 2.334
        {100, 3000, 0.1f},                                 // very tall: the lower bound
        {0, 0, 1},                                         // no screen size known: left as laid out
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
        Engine::Screen::SetSize(c.width, c.height);
        // Needed after each size change and before the component is added: the ratio is cached, so
        // later cases would otherwise be checked against the first case's screen.
        AspectRatioStretching::ForgetScreenRatio();
        Engine::RectTransform* item = Rect("banner", 540, 100, 1080, 200);
        Engine::GameObject* o = Engine::CreateUIObject("content", canvasObject);
        o->AddComponent<AspectRatioStretching>(std::vector<Engine::RectTransform*>{item});
        EXPECT_FLOAT_EQ(o->transform().LocalScale().x, c.k);
        // The z scale is expected to be 0 in every case, even the one whose x scale stays 1.
        EXPECT_FLOAT_EQ(o->transform().LocalScale().z, 0);
        // A listed item has its height divided by the scale, so height times scale stays 200: at
        // 1.2 the banner is about 166.7 tall.
        EXPECT_FLOAT_EQ(item->Height(), 200 / c.k);
    }
    // Drops the ratio of the last case, so a later test does not start from a 0 x 0 screen.
    AspectRatioStretching::ForgetScreenRatio();
}

TEST_F(WidgetsTest, TheScreenRatioIsTakenOncePerRun) {
    Engine::Screen::SetSize(1080, 2400);
    AspectRatioStretching::ForgetScreenRatio();
    const float first = AspectRatioStretching::ScaleFactor();
    Engine::Screen::SetSize(1536, 2048);
    // A fresh reading of 1536 x 2048 would give 1.2; the cached 1080 x 2400 keeps it near 1.05.
    EXPECT_FLOAT_EQ(AspectRatioStretching::ScaleFactor(), first);
    // 0.0625 and 0.1875 are exact in binary, so they scale to true halves, 62.5 and 187.5.
    // Rounding halves upwards would turn the first into 0.063.
    EXPECT_DOUBLE_EQ(AspectRatioStretching::Round3(0.0625), 0.062);  // exact halves go to the even neighbour
    EXPECT_DOUBLE_EQ(AspectRatioStretching::Round3(0.1875), 0.188);
    EXPECT_DOUBLE_EQ(AspectRatioStretching::Round3(2560 / 1097.143), 2.333);
    AspectRatioStretching::ForgetScreenRatio();
}

TEST_F(WidgetsTest, ASidePanelSlidesOutByItsWidthAndHidesUnlessAlwaysActive) {
    for (bool alwaysActive : {true, false}) {
        SCOPED_TRACE(alwaysActive ? "always active" : "hidden when out");
        Engine::RectTransform* panel = Rect("side", 540, 960, 300, 600);
        panel->SetAnchoredPosition({0, 0});
        auto* side = Engine::CreateObject("mover")->AddComponent<Movable::MovableSideUIAxisX>(
            panel, Movable::MovableSideUIAxisX::MoveType::Right, alwaysActive);
        int done = 0;
        side->Hide([&] { ++done; });
        Seconds(0.2);
        // Type Right takes the panel to minus its own width, and the slide must be over within
        // four frames.
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -300);
        EXPECT_EQ(panel->gameObject().ActiveSelf(), alwaysActive);
        side->Show([&] { ++done; });
        // Checked before any frame: Show has to switch a hidden panel back on at the start of the
        // slide, not at its end.
        EXPECT_TRUE(panel->gameObject().ActiveSelf());
        Seconds(0.2);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 0);
        EXPECT_EQ(done, 2);

        // This is the component's own SetActive, not the object's. It jumps straight to the end
        // position without a slide, and it also switches the mover's object.
        side->SetActive(false);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, -300);
        EXPECT_FALSE(side->gameObject().ActiveSelf());
        side->SetActive(true);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 0);
        // With alwaysActive false the mover's object stays inactive even after SetActive(true),
        // although the panel is back at 0.
        EXPECT_EQ(side->gameObject().ActiveSelf(), alwaysActive);
    }
    Engine::RectTransform* left = Rect("left", 540, 960, 250, 600);
    auto* leftSide = Engine::CreateObject("mover")->AddComponent<Movable::MovableSideUIAxisX>(
        left, Movable::MovableSideUIAxisX::MoveType::Left);
    // Type Left has the opposite sign: the distance is plus the panel's width, readable before any
    // move has been made.
    EXPECT_FLOAT_EQ(leftSide->PositionMoving().y, 250);
}

// An offset of 0 means the panel's height cut down to a whole number, so 180.7 gives 180, not 181.
// A non-zero offset replaces the height. Up counts as positive, while Down and Right both come out
// negative.
TEST_F(WidgetsTest, AVerticalPanelMovesByItsOffsetOrHeightAfterAShortDelay) {
    struct Case {
        Movable::MovableSideUIAxisY::MoveType type;
        int offset;
        int distance;
    };
    using Type = Movable::MovableSideUIAxisY::MoveType;
    const std::vector<Case> cases = {{Type::Up, 0, 180}, {Type::Down, 0, -180}, {Type::Up, 50, 50}, {Type::Right, 50, -50}};
    for (const Case& c : cases) {
        Engine::RectTransform* panel = Rect("panel", 540, 960, 300, 180.7f);
        panel->SetAnchoredPosition({0, 20});
        auto* mover = Engine::CreateObject("mover")->AddComponent<Movable::MovableSideUIAxisY>(panel, c.type, c.offset);
        EXPECT_EQ(mover->Offset(), c.distance);
        bool shown = false;
        mover->Show([&] { shown = true; });
        Frame();
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 20) << "waits its delay first";
        // With the frame above this makes 0.3 s, enough for the delay and the whole move.
        Seconds(0.25);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 20.0f + static_cast<float>(c.distance));
        EXPECT_TRUE(shown);
        mover->Hide({});
        Seconds(0.1);
        // The restart must still end at the starting height of 20. If the second hide measured its
        // way from where the first was stopped, the panel would go past it.
        mover->Hide({});  // the first hide is stopped and begun again
        Seconds(0.3);
        EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 20);
    }
}

TEST_F(WidgetsTest, ContentGoesBackToItsTopWhenItsScreenIsHidden) {
    Engine::RectTransform* content = Rect("content", 540, 960, 800, 3000);
    content->SetAnchoredPosition({15, 1200});
    Engine::GameObject* screen = Engine::CreateObject("screen");
    screen->AddComponent<ResetContentPosition>(content);
    screen->SetActive(false);
    // Only the vertical position is reset, and at the moment of hiding, without a frame; the
    // horizontal 15 has to survive.
    EXPECT_FLOAT_EQ(content->AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(content->AnchoredPosition().x, 15);
}

TEST_F(WidgetsTest, ALinkButtonOpensItsAddressAndTheVersionTextShowsTheVersion) {
    Engine::Button* button = MakeButton("rate", 540, 960);
    auto* opener = Engine::CreateObject("link")->AddComponent<UrlOpener>(button, "https://example.org/station");
    int opened = 0;
    opener->Opened.Add([&] { ++opened; });
    // The list of opened addresses belongs to the application and may already hold entries, so the
    // test compares against its earlier size. The ASSERT below also protects back() from an empty
    // list.
    const std::size_t before = Engine::Application::OpenedURLs().size();
    Click({540, 960});
    ASSERT_EQ(Engine::Application::OpenedURLs().size(), before + 1);
    EXPECT_EQ(Engine::Application::OpenedURLs().back(), "https://example.org/station");
    EXPECT_EQ(opened, 1);

    const std::string previous = Engine::Application::Version();
    // Set before the component is added, because the text is expected to be filled on adding, with
    // no frame in between.
    Engine::Application::SetVersion("1.4.2");
    Engine::GameObject* o = Engine::CreateUIObject("version", canvasObject);
    auto* text = o->AddComponent<Engine::Text>();
    auto* localized = o->AddComponent<Kelbo::Localization::Localized::LocalizedTmp>();
    o->AddComponent<VersionApplication>(localized);
    EXPECT_EQ(text->GetText(), "1.4.2");
    Engine::Application::SetVersion(previous);
}

// Counts one-shot plays on the sound source, relative to a starting value. A click spans two
// frames, press and release, yet must add exactly one play.
TEST_F(WidgetsTest, APressOnAButtonOrToggleMakesTheClickSoundAndNothingElseDoes) {
    Kelbo::Settings::GameSettings::ResetForTests();
    Engine::CreateObject("settings")->AddComponent<Kelbo::Settings::GameSettings>()->Init({});  // sound on
    Engine::GameObject* audioObject = Engine::CreateObject("audio");
    auto* sound = audioObject->AddComponent<Engine::AudioSource>();
    auto* first = audioObject->AddComponent<Engine::AudioSource>();
    auto* second = audioObject->AddComponent<Engine::AudioSource>();
    auto* music = audioObject->AddComponent<Kelbo::AudioSource::Music>(first, second, 10.0f);
    audioObject->AddComponent<Kelbo::AudioSource::Audio>(music, sound);

    MakeButton("button", 200, 200);
    Engine::GameObject& toggleObject = Rect("toggle", 500, 200, 100, 100)->gameObject();
    toggleObject.AddComponent<Engine::Image>();
    toggleObject.AddComponent<Engine::Toggle>();
    // The image gives this click something to hit, so the silence shows that the kind of widget
    // decides, not just whether the pointer landed on an object.
    Rect("picture", 800, 200, 100, 100)->gameObject().AddComponent<Engine::Image>();
    Engine::CreateObject("tap")->AddComponent<TapOnButton>(Engine::AudioClip::Named("click"));

    auto plays = [&] { return sound->OneShotCount(); };
    const std::int64_t start = plays();
    Click({200, 200});
    EXPECT_EQ(plays(), start + 1);
    Click({500, 200});
    EXPECT_EQ(plays(), start + 2);
    Click({800, 200});  // a picture, not a widget
    Click({20, 1900});  // nothing at all
    EXPECT_EQ(plays(), start + 2);
    Kelbo::Settings::GameSettings::ResetForTests();
}

class Room : public Kelbo::Common::Selectable::SelectableGroup {
public:
    using SelectableGroup::SelectableGroup;
    // Reached when a member is selected; the count shows how often the group was asked, while
    // OnSelected raises the event that listeners hear.
    void Select() override {
        ++selections;
        OnSelected();
    }
    void Leave() { OnDeselected(); }
    int selections = 0;
};

TEST_F(WidgetsTest, SelectingAnyPartSelectsItsGroupAndMediatorsPassSelectionsOn) {
    using Kelbo::Common::Selectable::SelectableBehaviour;
    using Kelbo::Common::Selectable::SelectableMediator;
    Engine::GameObject* o = Engine::CreateObject("room");
    auto* wall = Engine::CreateObject("wall")->AddComponent<SelectableBehaviour>();
    auto* floor = Engine::CreateObject("floor")->AddComponent<SelectableBehaviour>();
    auto* desk = Engine::CreateObject("desk")->AddComponent<SelectableBehaviour>();
    // Despite its name this mediator forwards floor, not desk, so the single mediated selection
    // comes from floor->Select().
    auto* deskMediator = Engine::CreateObject("deskHit")->AddComponent<SelectableMediator>(floor);
    auto* room = o->AddComponent<Room>(std::vector<SelectableBehaviour*>{wall, floor});
    int selected = 0, deselected = 0;
    room->Selected.Add([&] { ++selected; });
    room->Deselected.Add([&] { ++deselected; });
    int mediated = 0;
    deskMediator->Selected().Add([&] { ++mediated; });

    wall->Select();
    floor->Select();
    desk->Select();  // not a member
    room->Leave();
    EXPECT_EQ(room->selections, 2);
    EXPECT_EQ(selected, 2);
    EXPECT_EQ(deselected, 1);
    EXPECT_EQ(mediated, 1);

    // Both the group and the mediator listen to floor, and the group to wall. Destroying them,
    // with a frame for it to take effect, must take their handlers off, or a later Select would
    // call into dead objects.
    Engine::Destroy(o);
    Engine::Destroy(&deskMediator->gameObject());
    Frame();
    EXPECT_EQ(wall->Selected().Count(), 0u);
    EXPECT_EQ(floor->Selected().Count(), 0u);
    Engine::CreateObject("shadow")->AddComponent<Kelbo::Shadows::FakeShadow>();
}

}  // namespace
