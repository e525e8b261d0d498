// Hit testing over the canvases and dispatch of pointer events to widgets.
#include "engine/Input/EventSystem.h"

#include <algorithm>
#include <utility>

#include "engine/Core/Runtime.h"
#include "engine/Input/InputSystem.h"
#include "engine/Input/PointerHandlers.h"
#include "engine/UI/Canvas.h"
#include "engine/UI/CanvasGroup.h"
#include "engine/UI/Graphic.h"
#include "engine/UI/RectMask.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/Selectable.h"

namespace Engine {

namespace {

// The nearest object from `from` upwards with an active and enabled component implementing T.
template <class T>
GameObject* FindHandler(GameObject* from) {
    // A null start gives null, so the result of a hit test can be passed in unchecked.
    for (GameObject* o = from; o; o = o->Parent()) {
        // A dead object ends the search; its ancestors are not asked.
        if (!o->IsAlive()) return nullptr;
        for (const auto& c : o->AllComponents())
            if (c->IsActiveAndEnabled() && dynamic_cast<T*>(c.get())) return o;
    }
    return nullptr;
}

// Calls f on every active and enabled component of o implementing T.
template <class T, class F>
void Execute(GameObject* o, F f) {
    if (!IsAlive(o)) return;
    // Targets are collected before the first call, because a handler may add or remove components
    // and so disturb a loop over AllComponents() itself.
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->AllComponents())
        if (dynamic_cast<T*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled()) f(*dynamic_cast<T*>(c));
    }
}

// What stays the same through one walk. The group state is passed by value instead, so a group
// affects its own subtree and not its siblings.
struct Walk {
    Vector2 point;
    std::vector<RaycastResult>* hits;
};

// Appends hits in drawing order, an object before its children and earlier siblings before later
// ones. blocks and alpha arrive as the combined state of the groups above.
void Traverse(GameObject& o, const Walk& walk, bool blocks, float alpha) {
    if (!o.IsAlive() || !o.ActiveSelf()) return;
    for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
        if (!g->Enabled()) continue;
        // Drops what the groups above contributed before this group's own values apply: alpha 0
        // above and 0.5 here gives 0.5, so this subtree can be hit again.
        if (g->IgnoreParentGroups()) {
            blocks = true;
            alpha = 1;
        }
        blocks = blocks && g->BlocksRaycasts();
        alpha *= g->Alpha();
    }
    // A mask clips its whole subtree.
    for (RectMask* m : o.GetComponents<RectMask>())
        if (m->Enabled() && !m->Contains(walk.point)) return;
    // Only this object's own graphics are skipped; the children are still walked, because a group
    // below may ignore its parents and turn hits back on.
    if (blocks && alpha > 0) {
        for (Graphic* g : o.GetComponents<Graphic>()) {
            if (!g->Enabled() || !g->RaycastTarget()) continue;
            RectTransform* rect = g->rectTransform();
            if (rect && rect->ContainsScreenPoint(walk.point)) walk.hits->push_back({&o, g});
        }
    }
    // A child that starts its own layer is left to RaycastAll(), which visits the layers one by
    // one; walking it here too would report its graphics twice.
    for (GameObject* child : o.Children())
        if (!Canvas::StartsNestedLayer(*child)) Traverse(*child, walk, blocks, alpha);
}

// What the objects above a nested layer pass down to it: false when one of them is inactive or a mask above
// leaves the point out.
bool Inherited(GameObject& layer, Vector2 point, bool& blocks, float& alpha) {
    // Gathered upwards but read from the root down, since a group that ignores its parents must
    // discard only what lies above it. Alphas 0.5 and 0.5 give 0.25, or 0.5 if the lower group
    // ignores its parents. The layer's own groups and masks are left to Traverse().
    std::vector<GameObject*> above;
    for (GameObject* o = layer.Parent(); o; o = o->Parent()) above.push_back(o);
    blocks = true;
    alpha = 1;
    for (auto it = above.rbegin(); it != above.rend(); ++it) {
        GameObject& o = **it;
        if (!o.IsAlive() || !o.ActiveSelf()) return false;
        for (CanvasGroup* g : o.GetComponents<CanvasGroup>()) {
            if (!g->Enabled()) continue;
            if (g->IgnoreParentGroups()) {
                blocks = true;
                alpha = 1;
            }
            blocks = blocks && g->BlocksRaycasts();
            alpha *= g->Alpha();
        }
        for (RectMask* m : o.GetComponents<RectMask>())
            if (m->Enabled() && !m->Contains(point)) return false;
    }
    return true;
}

}  // namespace

EventSystem* EventSystem::Current() {
    Runtime* r = Runtime::Current();
    return r ? r->GetInput().CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
    Runtime& r = runtime();
    r.GetInput().SetCurrentEventSystem(this);
    hook_ = r.AddPhaseHook(FramePhase::Input, [this] {
        // Input is read before it is dispatched; if this frame was already read, the call does
        // nothing.
        Input::Update();
        Process();
    });
}

void EventSystem::OnDisable() {
    Runtime& r = runtime();
    // With A enabled and then B, disabling A must leave B current.
    if (r.GetInput().CurrentEventSystem() == this) r.GetInput().SetCurrentEventSystem(nullptr);
    if (hook_) r.RemovePhaseHook(hook_);
    hook_ = 0;
    // A handler can lead here from inside Process(), which holds its own shared_ptr to the press
    // being handled, so that press survives the clearing.
    presses_.clear();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) const {
    std::vector<RaycastResult> hits;
    Walk walk{screen, &hits};
    // A canvas changed since its last layout is laid out before it is hit; an unchanged one is left alone.
    for (Canvas* canvas : Canvas::ActiveCanvases()) canvas->UpdateLayout();
    for (Canvas* layer : Canvas::Layers()) {
        bool blocks = true;
        float alpha = 1;
        if (!layer->IsRootCanvas() && !Inherited(layer->gameObject(), screen, blocks, alpha)) continue;
        Traverse(layer->gameObject(), walk, blocks, alpha);
    }
    // The walk wrote the lowest graphic first: a panel and then its button become button, panel.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front().gameObject;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const PointerState& p : Input::Pointers()) {
        if (p.id != pointerId) continue;
        return RaycastTop(p.position) != nullptr;
    }
    return false;
}

bool EventSystem::IsPointerOverGameObject() const {
    // The mouse counts even while hovering. A finger counts while held and in the frame it lifts,
    // so a query made on release still sees what was touched.
    std::vector<Vector2> points;
    for (const PointerState& p : Input::Pointers())
        if (!p.IsTouch() || p.held || p.upThisFrame) points.push_back(p.position);
    if (points.empty()) return false;
    for (Vector2 point : points)
        if (RaycastTop(point)) return true;
    return false;
}

std::shared_ptr<EventSystem::Press> EventSystem::PressOf(int pointerId) {
    for (auto& p : presses_)
        if (p->pointerId == pointerId) return p;
    presses_.push_back(std::make_shared<Press>());
    presses_.back()->pointerId = pointerId;
    return presses_.back();
}

PointerEventData EventSystem::DataFor(const PointerState& p, const Press& press) const {
    PointerEventData data;
    data.pointerId = p.id;
    data.position = p.position;
    data.pressPosition = press.pressPosition;
    data.delta = p.position - p.previousPosition;
    data.pressed = press.pressed.Get();
    data.dragging = press.dragging;
    return data;
}

void EventSystem::Process() {
    if (!IsActiveAndEnabled()) return;
    // A copy, because handlers called below may change the live list, for example through
    // Input::Reset().
    const std::vector<PointerState> pointers = Input::Pointers();
    // A held pointer that stays still needs no dispatch, so an idle frame skips the layout and
    // goes straight to the clean-up of presses.
    bool active = false;
    for (const PointerState& p : pointers)
        if (p.downThisFrame || p.upThisFrame || (p.held && p.Moved())) active = true;
    if (active) {
        // Drags read rectangles too, not only hit tests.
        Canvas::ForceUpdateCanvases();
        for (const PointerState& p : pointers) {
            if (!IsActiveAndEnabled()) return;  // a handler may switch the event system off
            std::shared_ptr<Press> press = PressOf(p.id);
            if (p.downThisFrame) {
                HandleDown(p, *press);
                // A pointer can go down and move within one frame: pressed at x 100 and now at x
                // 130, it is past a threshold of 10 and the drag begins at once.
                if (IsActiveAndEnabled()) HandleMove(p, *press);
            } else if (p.upThisFrame) {
                // Movement that arrived with the release is delivered first, so a drag receives
                // its last step before it ends.
                HandleMove(p, *press);
                if (IsActiveAndEnabled()) HandleUp(p, *press);
            } else if (p.held && p.Moved()) {
                HandleMove(p, *press);
            }
        }
    }
    // Presses of pointers that are gone or released are over.
    presses_.erase(std::remove_if(presses_.begin(), presses_.end(),
                                  [&](const std::shared_ptr<Press>& press) {
                                      for (const PointerState& p : pointers)
                                          if (p.id == press->pointerId && p.held) return false;
                                      return true;
                                  }),
                   presses_.end());
}

void EventSystem::HandleDown(const PointerState& p, Press& press) {
    GameObject* over = RaycastTop(p.pressPosition);

    // Pressing a widget selects it; pressing anything else clears the selection.
    GameObject* selectable = nullptr;
    // Only the nearest Selectable is asked. If it is not interactable the selection is cleared,
    // not passed to one further up.
    if (GameObject* s = FindHandler<Selectable>(over))
        if (Selectable* widget = s->GetComponent<Selectable>(); widget && widget->IsInteractable()) selectable = s;
    SetSelectedGameObject(selectable);

    // Wipes what an earlier press of this pointer left, the pointer id included, so the id is set
    // again.
    press = Press{};
    press.pointerId = p.id;
    press.pressPosition = p.pressPosition;
    press.eligibleForClick = true;
    // The targets are looked up separately and may differ: a press on a button inside a draggable
    // list can give the button as click and the list as drag.
    press.click = FindHandler<IPointerClickHandler>(over);
    press.drag = FindHandler<IDragHandler>(over);
    GameObject* down = FindHandler<IPointerDownHandler>(over);
    // Without a down handler the click target stands in, so the up still has a receiver and
    // HandleMove() has something to compare with the drag target.
    press.pressed = down ? down : press.click.Get();
    if (down) {
        PointerEventData data = DataFor(p, press);
        data.position = p.pressPosition;
        Execute<IPointerDownHandler>(down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    }
}

void EventSystem::HandleMove(const PointerState& p, Press& press) {
    GameObject* drag = press.drag.Get();
    if (!drag) return;
    bool justBegan = false;
    if (!press.dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up. With a
        // threshold of 10, steps of 6 and 4 in one direction start the drag.
        if ((p.position - press.pressPosition).Magnitude() < dragThreshold_) return;
        // Set before DataFor(), so the begin event already carries dragging as true.
        press.dragging = true;
        justBegan = true;
        PointerEventData begin = DataFor(p, press);
        Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
        // A drag that is not the pressed widget's own takes the press away from it: no click follows.
        if (press.pressed.Get() != drag) {
            if (GameObject* pressed = press.pressed.Get())
                Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(begin); });
            press.eligibleForClick = false;
            // Emptied so that HandleUp() does not send a second up.
            press.pressed = nullptr;
        }
    }
    if (p.Moved() || justBegan) {
        PointerEventData data = DataFor(p, press);
        // The first drag step covers the way from the press, so what is dragged stays under the pointer.
        if (justBegan) data.delta = p.position - press.pressPosition;
        // Read from the Ref again, since the handlers called above may have destroyed the object.
        Execute<IDragHandler>(press.drag.Get(), [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::HandleUp(const PointerState& p, Press& press) {
    GameObject* over = RaycastTop(p.position);
    // One snapshot serves up, click and end of drag. It is taken before the flags are cleared, so
    // handlers can tell from data.dragging that a drag was under way.
    PointerEventData data = DataFor(p, press);
    if (GameObject* pressed = press.pressed.Get())
        Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    GameObject* click = press.click.Get();
    // Press and release must lead to the same click handler, not to the same graphic: pressing a
    // button's label and releasing on its background still clicks. A cancelled pointer gets its up
    // but no click.
    if (!p.canceled && press.eligibleForClick && click && click == FindHandler<IPointerClickHandler>(over))
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (press.dragging)
        if (GameObject* drag = press.drag.Get())
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    press.dragging = false;
    press.eligibleForClick = false;
}

}  // namespace Engine
