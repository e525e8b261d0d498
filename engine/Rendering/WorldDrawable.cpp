// The list of enabled world drawables.
#include "engine/Rendering/WorldDrawable.h"

#include <algorithm>

namespace Engine {
namespace {

// Keeps a registry of drawables that OnEnable joins and OnDisable or the destructor leaves, and
// CollectWorld asks each active one to append itself to a frame. The list is created on first use.
std::vector<WorldDrawable*>& List() {
    static std::vector<WorldDrawable*> list;
    return list;
}

}  // namespace

WorldDrawable::~WorldDrawable() {
    Unlist();
}

void WorldDrawable::OnEnable() {
    if (listed_) return;
    List().push_back(this);
    listed_ = true;
}

void WorldDrawable::OnDisable() {
    Unlist();
}

void WorldDrawable::Unlist() {
    if (!listed_) return;
    auto& list = List();
    // The listed_ flag guarantees that find succeeds; erasing end() would be undefined.
    list.erase(std::find(list.begin(), list.end(), this));
    listed_ = false;
}

const std::vector<WorldDrawable*>& WorldDrawable::Enabled() {
    return List();
}

}  // namespace Engine

#include "engine/Core/GameObject.h"
#include "engine/Rendering/WorldFrame.h"

namespace Engine {

void CollectWorld(WorldFrame& frame) {
    // This walks the live list, so AppendTo must not enable or disable drawables.
    for (WorldDrawable* d : WorldDrawable::Enabled())
        if (d->IsActiveAndEnabled()) d->AppendTo(frame, frame.GetCamera());
    frame.SortFarToNear();
}

}  // namespace Engine
