// Base of plain state objects of which the first one built is the instance for the rest of the run.
#pragma once

namespace Kelbo::Common {

template <class T>
class Singleton {
public:
    // The first registered instance, or null before any was built.
    static T* Instance() { return _instance; }

    // Forgets the registered instance, so that a test can build a fresh state tree in the same process.
    static void ResetForTests() {
        _instance = nullptr;
        _registered = nullptr;
    }

protected:
    Singleton() = default;
    // The registered object clears the instance when it dies, so Instance() never hands out a dead object.
    ~Singleton() {
        if (_registered == this) ResetForTests();
    }
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    // Stores the value only while no instance is registered; later values are ignored.
    static void SetInstance(T* value) {
        if (_instance || !value) return;
        _instance = value;
        _registered = value;
    }

private:
    inline static T* _instance = nullptr;
    // The same object seen as this base, compared in the destructor once T's part is already gone.
    inline static const Singleton* _registered = nullptr;
};

}  // namespace Kelbo::Common
