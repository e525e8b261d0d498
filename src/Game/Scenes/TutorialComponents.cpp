// Scene registration of the tutorial: its sequences, its steps, the hand and the banner after it.
#include <optional>
#include <string>
#include <vector>

#include "Game/Ads/BannerAftherTutorial.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Scenes/GameComponents.h"
#include "Game/Scenes/LoadChecks.h"
#include "Game/Tutorial/Common/ContentType.h"
#include "Game/Tutorial/Hand.h"
#include "Game/Tutorial/Parts/InstantParts.h"
#include "Game/Tutorial/Parts/RoomContentParts.h"
#include "Game/Tutorial/Parts/WaitingParts.h"
#include "Game/Tutorial/Sequences/Sequences.h"
#include "Game/Tutorial/TutorialBeginner.h"
#include "engine/Scenes/SceneLoader.h"

namespace Game::Scenes {
namespace {

using namespace Game::Tutorial;
using Engine::ComponentFault;
using Fault = std::optional<ComponentFault>;

// [{"switch": ref, "isOn": bool}]; a missing isOn reads as off.
std::vector<SwitchActiveData> ReadSwitches(const Engine::FieldReader& f) {
    // Tested first because the loop below takes the size and the items by index, which makes sense
    // only for a list.
    if (!f.Value().is_array()) f.Fail("expected a list of {\"switch\", \"isOn\"}");
    std::vector<SwitchActiveData> switches;
    for (std::size_t i = 0; i < f.Value().size(); ++i) {
        const Engine::FieldReader item = f.Item(i);
        SwitchActiveData entry;
        entry.Switch = item.Member("switch").Read<Kelbo::Switches::Common::Switch*>();
        // An entry without a switch would have nothing to act on, so the fault is raised on that
        // item and not on the whole list. For example, [{"switch": A, "isOn": true}, {"switch":
        // B}] yields A on and B off.
        if (!entry.Switch.Get()) item.Fail("needs a switch");
        if (item.Value().contains("isOn")) entry.IsOn = item.Member("isOn").Read<bool>();
        switches.push_back(entry);
    }
    return switches;
}

// {"dialogType": "CloseOnEnded", "dialogs": ["key", ...]}: the keys are never empty.
Dialog::BigDialogData ReadDialog(const Engine::FieldReader& f) {
    Dialog::BigDialogData data;
    // An omitted dialogType keeps whatever BigDialogData starts with.
    if (f.Value().contains("dialogType")) data.DialogType = f.Member("dialogType").Read<Dialog::DialogType>();
    data.Dialogs = f.Member("dialogs").Read<std::vector<std::string>>();
    // Both the list and each key are tested: [] fails here, and ["first", ""] fails at the second
    // key in the loop below.
    if (data.Dialogs.empty()) f.Fail("a dialog needs at least one key");
    for (const std::string& key : data.Dialogs)
        if (key.empty()) f.Fail("a dialog key is empty");
    return data;
}

// A part stands at most once in a sequence: its end is found by its first place in the list.
Fault PartsListedOnce(const SequenceTutorial& sequence) {
    const std::vector<PartTutorial*> parts = sequence.Parts();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The null test has to come first, because the message for a repeated part dereferences
        // the part to build its path.
        if (!parts[i]) return ComponentFault{"parts[" + std::to_string(i) + "]", "is no tutorial part"};
        // A sequence is itself a kind of part, so sequences can be nested; this stops one from
        // being listed directly in its own list.
        if (parts[i] == &sequence) return ComponentFault{"parts[" + std::to_string(i) + "]", "is the sequence itself"};
        // Compares each part with those before it. For [A, B, A] the fault is raised at index 2
        // and names parts[0] as the first place. Since the scan stops at the first repeat, the
        // earlier index it reports is the part's first place.
        for (std::size_t j = 0; j < i; ++j)
            if (parts[j] == parts[i])
                return ComponentFault{"parts[" + std::to_string(i) + "]",
                                      Engine::SceneLoader::PathOf(&parts[i]->gameObject()) +
                                          " is listed a second time (first at parts[" + std::to_string(j) + "])"};
    }
    return std::nullopt;
}

// Adds the parts list and its check to any type derived from SequenceTutorial. It is a template so
// that the returned ComponentType keeps the concrete type, and the caller can chain that type's
// own setters after it.
template <class T>
Engine::ComponentType<T> SequenceFields(Engine::ComponentType<T> t) {
    t.Field("parts", [](T& s, const Engine::FieldReader& f) {
         s.SetParts(f.Read<std::vector<PartTutorial*>>());
     }).Check([](const T& s) { return PartsListedOnce(s); });
    return t;
}

// The room and the item a step aims at: the room's configuration must hold the item, so the room window's
// list has a row for it.
template <class T>
Fault TargetExists(const T& part) {
    // The room is settled before the target, because the lookup of the item needs a room to
    // search.
    if (!part.Room()) return ComponentFault{"room", "needs a room of the world"};
    // MissingTarget returns a text only when something is wrong, and that text becomes the fault's
    // message under contentTargetId, even if the wrong value is the content type.
    if (auto missing = Common::MissingTarget(part.Room(), part.Type(), part.ContentTargetId()))
        return ComponentFault{"contentTargetId", *missing};
    return std::nullopt;
}

// Serves sequences and single parts alike: T only has to offer the three setters used here and the
// getters that TargetExists reads. The check runs on the finished component, as it needs all three
// values together.
template <class T>
Engine::ComponentType<T> TargetFields(Engine::ComponentType<T> t) {
    t.Field("room", &T::SetRoom)
        .Field("contentType", &T::SetContentType)
        .Field("contentTargetId", &T::SetContentTargetId)
        .Check([](const T& part) { return TargetExists(part); });
    return t;
}

// The room window's list, the hand and the upgrade button of the room-window lesson.
template <class T>
void ContentPartFields(Engine::ComponentType<T> t) {
    // Returns nothing, unlike the two helpers above, so it has to be the last step for a type. It
    // works on a copy of the handle and relies on that copy still adding to the same registered
    // type.
    t.Field("scrollRoomContent", &T::SetScrollRoomContent)
        .Field("hand", &T::SetHand)
        .Field("upgradeButton", &T::SetUpgradeButton)
        .Check([](const T& p) {
            return LoadChecks::First(
                LoadChecks::Missing("scrollRoomContent", p.ScrollRoomContent(), "the room window's list"),
                LoadChecks::Missing("hand", p.GetHand(), "the hand"),
                LoadChecks::Missing("upgradeButton", p.UpgradeButton(), "the upgrade button"));
        });
}

// The two enums registered here also serve the parts registered later: contentType is read through
// TargetFields and dialogType through ReadDialog. Dropping them from here would affect those parts
// as well.
void RegisterSequences(Engine::ComponentRegistry& r) {
    r.RegisterEnum<Common::ContentType>(
        {{"ServicePlace", Common::ContentType::ServicePlace}, {"RoomContent", Common::ContentType::RoomContent}});
    r.RegisterEnum<Dialog::DialogType>(
        {{"AlwaysOpen", Dialog::DialogType::AlwaysOpen}, {"CloseOnEnded", Dialog::DialogType::CloseOnEnded}});
    SequenceFields(r.Register<SequenceTutorial>("SequenceTutorial"));
    // The beginner is a sequence with switches added. They go through ReadSwitches, so a bad entry
    // is faulted while the field is being read.
    SequenceFields(r.Register<TutorialBeginner>("TutorialBeginner"))
        .Field("switches", [](TutorialBeginner& t, const Engine::FieldReader& f) { t.SetSwitches(ReadSwitches(f)); });
    using namespace Game::Tutorial::Sequences;
    SequenceFields(r.Register<BuyDeptPoint>("BuyDeptPoint"))
        .Field("deptPointId", &BuyDeptPoint::SetDeptPointId)
        .Check([](const BuyDeptPoint& s) -> Fault {
            // Refuses 0 and negative ids, so 1 is the smallest accepted. Whether a departure point
            // with that id exists is not looked up here.
            if (s.DeptPointId() <= 0) return ComponentFault{"deptPointId", "needs the id of a departure point"};
            return std::nullopt;
        });
    // This adds a second check to the one from SequenceFields: the parts list and the room are
    // each judged by their own rule.
    SequenceFields(r.Register<BuyRoom>("BuyRoom")).Field("room", &BuyRoom::SetRoom).Check([](const BuyRoom& s) {
        return LoadChecks::Missing("room", s.Room(), "a room of the world");
    });
    // The helpers nest because each returns the handle it was given. The type ends up with parts,
    // room, contentType and contentTargetId, and with the checks of both helpers.
    TargetFields(SequenceFields(r.Register<BuyRoomContent>("BuyRoomContent")));
    TargetFields(SequenceFields(r.Register<OpenRoomWindow>("OpenRoomWindow")))
        .Field("window", &OpenRoomWindow::SetWindow)
        .Check([](const OpenRoomWindow& s) { return LoadChecks::Missing("window", s.Window(), "a window"); });
}

void RegisterInstantParts(Engine::ComponentRegistry& r) {
    using namespace Game::Tutorial::Parts;
    // The pattern for the parts below: the object a part acts on is demanded by a check, while a
    // flag such as isActive or isLocked is not, since either value is valid.
    r.Register<BlockPanelPart>("BlockPanelPart")
        .Field("panel", &BlockPanelPart::SetPanel)
        .Field("isActive", &BlockPanelPart::SetIsActive)
        .Check([](const BlockPanelPart& p) { return LoadChecks::Missing("panel", p.Panel(), "a cover"); });
    r.Register<CameraRememberPart>("CameraRememberPart")
        .Field("cameraMovement", &CameraRememberPart::SetCameraMovement)
        .Check([](const CameraRememberPart& p) {
            return LoadChecks::Missing("cameraMovement", p.CameraMovement(), "the camera mover");
        });
    r.Register<CloseWindowPart>("CloseWindowPart")
        .Field("window", &CloseWindowPart::SetWindow)
        .Check([](const CloseWindowPart& p) { return LoadChecks::Missing("window", p.Window(), "a window"); });
    r.Register<LockedRoomContentPart>("LockedRoomContentPart")
        .Field("scrollRoomContent", &LockedRoomContentPart::SetScrollRoomContent)
        .Field("isLocked", &LockedRoomContentPart::SetIsLocked)
        .Check([](const LockedRoomContentPart& p) {
            return LoadChecks::Missing("scrollRoomContent", p.ScrollRoomContent(), "the room window's list");
        });
    r.Register<LockedWindowPart>("LockedWindowPart")
        .Field("window", &LockedWindowPart::SetWindow)
        .Field("isLocked", &LockedWindowPart::SetIsLocked)
        .Check([](const LockedWindowPart& p) { return LoadChecks::Missing("window", p.Window(), "a window"); });
    r.Register<ScrollRectActivePart>("ScrollRectActivePart")
        .Field("scrollRect", &ScrollRectActivePart::SetScrollRect)
        .Field("isActive", &ScrollRectActivePart::SetIsActive)
        .Check([](const ScrollRectActivePart& p) {
            return LoadChecks::Missing("scrollRect", p.ScrollRect(), "a scroll view");
        });
    r.Register<SelectRoomPart>("SelectRoomPart")
        .Field("selectable", &SelectRoomPart::SetSelectable)
        .Check([](const SelectRoomPart& p) {
            return LoadChecks::Missing("selectable", p.Selectable(), "a tappable world object");
        });
    // The type sits in a nested namespace, but the scene file uses the bare name given here.
    r.Register<DeptPoint::SelectDeptPointArea>("SelectDeptPointArea")
        .Field("selectable", &DeptPoint::SelectDeptPointArea::SetSelectable)
        .Check([](const DeptPoint::SelectDeptPointArea& p) {
            return LoadChecks::Missing("selectable", p.Selectable(), "a tappable departure area");
        });
    // Demands a parent object and not a button: the field takes the object whose buttons are
    // meant.
    r.Register<SetActiveButtonsPart>("SetActiveButtonsPart")
        .Field("parent", &SetActiveButtonsPart::SetParent)
        .Field("isActive", &SetActiveButtonsPart::SetIsActive)
        .Check([](const SetActiveButtonsPart& p) { return LoadChecks::Missing("parent", p.Parent(), "an object"); });
    r.Register<SetActiveObjectPart>("SetActiveObjectPart")
        .Field("targetObject", &SetActiveObjectPart::SetTargetObject)
        .Field("isActive", &SetActiveObjectPart::SetIsActive)
        .Check([](const SetActiveObjectPart& p) {
            return LoadChecks::Missing("targetObject", p.TargetObject(), "an object");
        });
    // Needs no check of its own, as ReadSwitches faults bad entries while reading. An empty list
    // passes, and so does an entry that leaves the field out.
    r.Register<SwitchGroupPart>("SwitchGroupPart")
        .Field("switches", [](SwitchGroupPart& p, const Engine::FieldReader& f) { p.SetSwitches(ReadSwitches(f)); });
}

void RegisterWaitingParts(Engine::ComponentRegistry& r) {
    using namespace Game::Tutorial::Parts;
    r.Register<BigDialogPart>("BigDialogPart")
        .Field("bigDialog", &BigDialogPart::SetBigDialog)
        .Field("dialogData", [](BigDialogPart& p, const Engine::FieldReader& f) { p.SetDialogData(ReadDialog(f)); })
        .Check([](const BigDialogPart& p) -> Fault {
            // ReadDialog rejects an empty list, but it runs only if the file has a dialogData
            // field. This test catches the entry that leaves the field out altogether, where the
            // list would still be empty.
            if (p.DialogData().Dialogs.empty()) return ComponentFault{"dialogData", "needs at least one key"};
            return LoadChecks::Missing("bigDialog", p.BigDialog(), "the dialog box");
        });
    // Both ends are demanded: the camera to be moved and the point it is to reach.
    r.Register<CameraMovementPart>("CameraMovementPart")
        .Field("camera", &CameraMovementPart::SetCamera)
        .Field("targetPoint", &CameraMovementPart::SetTargetPoint)
        .Check([](const CameraMovementPart& p) {
            return LoadChecks::First(LoadChecks::Missing("camera", p.Camera(), "the camera"),
                                     LoadChecks::Missing("targetPoint", p.TargetPoint(), "a camera target"));
        });
    // Both the button and the hand are demanded; isStayInParent is a plain choice and goes
    // unchecked.
    r.Register<ClickButtonPart>("ClickButtonPart")
        .Field("button", &ClickButtonPart::SetButton)
        .Field("hand", &ClickButtonPart::SetHand)
        .Field("isStayInParent", &ClickButtonPart::SetIsStayInParent)
        .Check([](const ClickButtonPart& p) {
            return LoadChecks::First(LoadChecks::Missing("button", p.Button(), "a button"),
                                     LoadChecks::Missing("hand", p.GetHand(), "the hand"));
        });
    r.Register<ClickOnAreaPart>("ClickOnAreaPart")
        .Field("panel", &ClickOnAreaPart::SetPanel)
        .Field("button", &ClickOnAreaPart::SetButton)
        .Field("hand", &ClickOnAreaPart::SetHand)
        .Check([](const ClickOnAreaPart& p) {
            // Unlike in ClickButtonPart, the hand is not demanded here, so an area part may do
            // without one. Code that uses this part's hand has to allow for null.
            return LoadChecks::First(LoadChecks::Missing("panel", p.Panel(), "a cover"),
                                     LoadChecks::Missing("button", p.Button(), "a tap area"));
        });
    // Only the content is checked. If targetPosition or timeAction is left out, the part keeps the
    // values its class starts with.
    r.Register<ScrollContentPart>("ScrollContentPart")
        .Field("content", &ScrollContentPart::SetContent)
        .Field("targetPosition", &ScrollContentPart::SetTargetPosition)
        .Field("timeAction", &ScrollContentPart::SetTimeAction)
        .Check([](const ScrollContentPart& p) { return LoadChecks::Missing("content", p.Content(), "a rectangle"); });
    r.Register<WaitOpenWindowPart>("WaitOpenWindowPart")
        .Field("window", &WaitOpenWindowPart::SetWindow)
        .Check([](const WaitOpenWindowPart& p) { return LoadChecks::Missing("window", p.Window(), "a window"); });
    r.Register<WaitClosedWindowPart>("WaitClosedWindowPart")
        .Field("window", &WaitClosedWindowPart::SetWindow)
        .Check([](const WaitClosedWindowPart& p) { return LoadChecks::Missing("window", p.Window(), "a window"); });
    r.Register<WaitLoadRoomContentPart>("WaitLoadRoomContentPart")
        .Field("roomContentDisplay", &WaitLoadRoomContentPart::SetRoomContentDisplay)
        .Field("blockPanel", &WaitLoadRoomContentPart::SetBlockPanel)
        .Field("pauseTime", &WaitLoadRoomContentPart::SetPauseTime)
        .Check([](const WaitLoadRoomContentPart& p) {
            // Only the list is demanded; blockPanel may stay unset and pauseTime keeps its
            // starting value if omitted.
            return LoadChecks::Missing("roomContentDisplay", p.RoomContentDisplay(), "the room window's list");
        });
    // The handles are kept in variables because ContentPartFields returns nothing and cannot be
    // chained. Both types end up with the same six fields and the same two checks: the target must
    // exist in its room, and the list, hand and button must be set.
    auto buy = TargetFields(r.Register<BuyRoomContentPart>("BuyRoomContentPart"));
    auto select = TargetFields(r.Register<SelectRoomContentPart>("SelectRoomContentPart"));
    ContentPartFields(buy);
    ContentPartFields(select);
}

void RegisterHandAndBanner(Engine::ComponentRegistry& r) {
    // The value given to SetParent is read back through HomeParent, so the check covers the parent
    // from the file. The icon is not checked.
    r.Register<Hand>("Hand").Field("icon", &Hand::SetIcon).Field("parent", &Hand::SetParent).Check([](const Hand& h) {
        return LoadChecks::Missing("parent", h.HomeParent(), "the hand's home parent");
    });
    // Has no check, so the banner component is accepted without a tutorialBeginner.
    r.Register<Game::Ads::BannerAftherTutorial>("BannerAftherTutorial")
        .Field("tutorialBeginner", &Game::Ads::BannerAftherTutorial::SetTutorialBeginner);
}

}  // namespace

// The one entry point for the tutorial's types. All four groups have to be registered before a
// scene file with a tutorial is loaded, since its sequences refer to parts from the other groups
// and those parts use the enums from the first. A new part belongs in one of these groups,
// registered once under the name the scene files use.
void RegisterTutorialComponents(Engine::ComponentRegistry& registry) {
    RegisterSequences(registry);
    RegisterInstantParts(registry);
    RegisterWaitingParts(registry);
    RegisterHandAndBanner(registry);
}

}  // namespace Game::Scenes
