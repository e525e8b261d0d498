// Weak handle to a scene object or component (or an interface of one): reads as null once the target is destroyed.
#pragma once

#include <memory>
#include <type_traits>

#include "engine/Core/Object.h"

namespace Engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Reset(other.Get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }

    T* Get() const { return (life_ && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    template <class U>
    bool operator==(const Ref<U>& other) const { return Get() == other.Get(); }

private:
    void Reset(T* target) {
        target_ = target;
        life_.reset();
        if (!target) return;
        const Object* object = nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            object = target;
        } else if constexpr (std::is_polymorphic_v<T>) {
            object = dynamic_cast<const Object*>(target);
        }
        // A target that is not a scene object has no liveness to follow; it is treated as always alive.
        life_ = object ? object->Life() : std::make_shared<LifeToken>();
    }

    T* target_ = nullptr;
    std::shared_ptr<const LifeToken> life_;
};

}  // namespace Engine
