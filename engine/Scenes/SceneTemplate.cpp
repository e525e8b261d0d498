// Building copies of a template at run time.
#include "engine/Scenes/SceneTemplate.h"

#include <stdexcept>

#include "engine/Core/Runtime.h"
#include "engine/Scenes/SceneLoader.h"

namespace Engine {

// Turns a template into live objects. The one-argument form only picks the scene, the parent's own
// or the running engine's active one; the other form checks its arguments and runs a new loader
// for each copy.
GameObject* SceneTemplate::Instantiate(GameObject* parent) const {
    if (parent) return Instantiate(*parent->GetScene(), parent);
    Runtime* runtime = Runtime::Current();
    if (!runtime) throw std::logic_error("a template copy without a parent needs a running engine");
    return Instantiate(runtime->ActiveScene(), nullptr);
}

GameObject* SceneTemplate::Instantiate(Scene& scene, GameObject* parent) const {
    if (IsEmpty()) throw std::logic_error("an empty template cannot be instantiated");
    // Checked before the loader runs, so a mismatch creates nothing.
    if (parent && parent->GetScene() != &scene) throw std::invalid_argument("the parent is in another scene");
    return SceneLoader(document_, scene).LoadTemplate(name_, parent);
}

}  // namespace Engine
