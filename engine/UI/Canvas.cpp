// Screen fitting and the per-frame layout of canvases.
#include "engine/UI/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Core/Application.h"
#include "engine/Core/Runtime.h"
#include "engine/UI/LayoutRebuilder.h"
#include "engine/UI/RectTransform.h"

namespace Engine {

RectTransform* Canvas::rectTransform() const { return RectOf(&gameObject()); }

float Canvas::ScaleFactor() const {
    const float sw = static_cast<float>(Screen::Width());
    const float sh = static_cast<float>(Screen::Height());
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0 || sw <= 0 || sh <= 0) return 1;
    const float logW = std::log2(sw / referenceResolution_.x);
    const float logH = std::log2(sh / referenceResolution_.y);
    return std::exp2(Lerp(logW, logH, Clamp01(match_)));
}

bool Canvas::IsRootCanvas() const {
    for (GameObject* o = gameObject().Parent(); o; o = o->Parent())
        if (o->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Awake() {
    if (!rectTransform()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    // Changes made while the canvas was off went unheard.
    dirty_ = true;
    transform().SetHierarchyListener(this);
    hook_ = runtime().AddPhaseHook(FramePhase::LateUpdate, [this] { UpdateLayout(); });
}

void Canvas::OnDisable() {
    if (transform().GetHierarchyListener() == this) transform().SetHierarchyListener(nullptr);
    if (hook_) runtime().RemovePhaseHook(hook_);
    hook_ = 0;
}

void Canvas::OnHierarchyChanged() {
    if (!layingOut_) dirty_ = true;
    // A canvas above lays this one out as part of its tree.
    if (Transform* parent = transform().Parent()) parent->NotifyHierarchyChanged();
}

bool Canvas::ScreenChanged(float scale) const {
    // Nothing tells a canvas of these: they are compared instead.
    const Transform& t = transform();
    return Screen::Width() != laidOutWidth_ || Screen::Height() != laidOutHeight_ || scale != laidOutScale_ ||
           !(t.LocalScale() == Vector3{scale, scale, 1}) || !(t.LocalRotation() == Quaternion::Identity());
}

bool Canvas::IsLayoutDirty() const { return dirty_ || (IsRootCanvas() && ScreenChanged(ScaleFactor())); }

void Canvas::UpdateLayout() {
    RectTransform* rect = rectTransform();
    if (!rect || !IsActiveAndEnabled()) return;
    const bool root = IsRootCanvas();
    const float scale = root ? ScaleFactor() : 1;
    if (root && ScreenChanged(scale)) dirty_ = true;
    if (!dirty_) return;

    struct Pass {
        bool& flag;
        explicit Pass(bool& f) : flag(f) { flag = true; }
        ~Pass() { flag = false; }
    } pass(layingOut_);
    if (root) {
        laidOutWidth_ = Screen::Width();
        laidOutHeight_ = Screen::Height();
        laidOutScale_ = scale;
        const float sw = static_cast<float>(Screen::Width());
        const float sh = static_cast<float>(Screen::Height());
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0.5f, 0.5f});
        rect->SetSizeDelta({sw / scale, sh / scale});
        rect->SetLocalPosition({sw * 0.5f, sh * 0.5f, 0});
        rect->SetLocalScale({scale, scale, 1});
        rect->transform().SetLocalRotation(Quaternion::Identity());
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    dirty_ = false;
    ++layoutPasses_;
}

std::vector<Canvas*> Canvas::ActiveCanvases() {
    std::vector<Canvas*> list;
    Runtime* r = Runtime::Current();
    if (!r) return list;
    for (Canvas* c : r->FindObjectsOfType<Canvas>())
        if (c->Enabled() && c->IsRootCanvas()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(), [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return list;
}

bool Canvas::StartsNestedLayer(const GameObject& o) {
    for (Canvas* c : o.GetComponents<Canvas>())
        if (c->Enabled() && c->OverrideSorting() && !c->IsRootCanvas()) return true;
    return false;
}

namespace {

// Nested layers under o in hierarchy order (o's own canvas not included).
void CollectNested(GameObject& o, std::vector<Canvas*>& out) {
    for (GameObject* child : o.Children()) {
        if (!child->IsAlive() || !child->ActiveSelf()) continue;
        if (Canvas::StartsNestedLayer(*child))
            for (Canvas* c : child->GetComponents<Canvas>())
                if (c->Enabled() && c->OverrideSorting()) {
                    out.push_back(c);
                    break;
                }
        CollectNested(*child, out);
    }
}

}  // namespace

std::vector<Canvas*> Canvas::Layers() {
    std::vector<Canvas*> list;
    for (Canvas* root : ActiveCanvases()) {
        if (!root->gameObject().ActiveInHierarchy()) continue;
        list.push_back(root);
        CollectNested(root->gameObject(), list);
    }
    std::stable_sort(list.begin(), list.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    return list;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : ActiveCanvases()) c->UpdateLayout();
}

}  // namespace Engine
