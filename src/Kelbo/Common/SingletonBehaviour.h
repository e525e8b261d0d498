// Base of scene components of which one instance lives at a time, reached through the static Instance().
#pragma once

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Ref.h"
#include "engine/Core/Runtime.h"

namespace Kelbo::Common {

template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    // The live instance, or null when the loaded scenes have none. A missing or destroyed cache searches the
    // scenes again; the getter never creates a component.
    static T* Instance() {
        if (!_instance) _instance = Engine::FindFirstObjectOfType<T>();
        return _instance.Get();
    }

protected:
    static void SetInstance(T* value) { _instance = value; }

    // The creation step is sealed: a duplicate takes its whole object down before its own creation work runs.
    void Awake() final {
        T* self = static_cast<T*>(this);
        if (_instance && _instance.Get() != self) {
            Engine::Destroy(&gameObject());
            return;
        }
        _instance = Instance();
        OnAwake();
    }

    // Creation-time work of the derived component.
    virtual void OnAwake() {}

private:
    inline static Engine::Ref<T> _instance;
};

}  // namespace Kelbo::Common
